/*
 * Tests how a script is cut into pages and then played: text waits for a tap, commands run by
 * themselves, and waits hold the next page back. Time moves through wait(), so delays can be
 * checked to within milliseconds. The last page stays on screen after the script has ended, so the
 * end is recognised by an empty queue and a usable command bar.
 */
#include "game/ui/message.h"

#include "base/text.h"
#include "game/core/game_time.h"
#include "game/ui/pager.h"
#include "tests/support/fixture.h"

namespace {

using testing::ElementsAre;

std::string wrapped_lines(int count) {
    // 24 characters fill one line, so the text wraps by itself without any line breaks.
    return base::repeat("あ", 24 * count);
}

class Message : public RunTest {
protected:
    std::string shown() { return on_screen("win_main.mc_msg.tf_msg") ? text("win_main.mc_msg.tf_msg") : ""; }
    void next() { tap("win_main.btn_msg_next"); }
    bool back_at_the_bar() { return g.g_表示mes.empty() && can_tap("win_main.mc_cmdbtn1.btn_1"); }
};

TEST_F(GameTest, PagesHoldAsManyWholeLinesAsFit) {
    const std::string two = wrapped_lines(2), three = wrapped_lines(3), four = wrapped_lines(4);
    // A page takes three lines: 一 and a two-line text fit together, but one more character makes
    // that text three lines long and moves it to the next page. A text of four lines gets a page
    // to itself. Empty lines and a leading break leave nothing behind.
    const struct {
        Script script;
        std::vector<std::string> pages;
    } cases[] = {
        {Script().page_break().say({"一", "", "二"}).page("三"), {"一\n二", "三"}},
        {Script().say({"一", "二", "三", "四"}), {"一\n二\n三", "四"}},
        {Script().say({"一", two, "四"}), {"一\n" + two, "四"}},
        {Script().say({"一", two + "あ"}), {"一", two + "あ"}},
        {Script().say({three, "二"}), {three, "二"}},
        {Script().say({four, "二"}).command("時間", 5).wait(500), {four, "二", "*時間5", "t500"}},
    };
    for (const auto& [script, pages] : cases) EXPECT_EQ(lines_of(ui::切り分けくん(g, script)), pages);
}

TEST_F(Message, AnOverlongPageIsShownWhole) {
    ui::play_script(g, Script().say({wrapped_lines(6), "続き"}));
    EXPECT_EQ(shown(), wrapped_lines(6));
    EXPECT_THAT(overflowing_texts(), testing::IsEmpty());
    next();
    EXPECT_EQ(shown(), "続き");
}

TEST_F(Message, NamesThatLookLikeCommandsAreOnlyShown) {
    ui::play_script(g, Script().page("taro").page("@").page("*e0死亡").page("*e1死亡"));
    for (const char* name : {"taro", "@", "*e0死亡"}) {
        EXPECT_EQ(shown(), name);
        next();
    }
    EXPECT_EQ(shown(), "*e1死亡");
    EXPECT_TRUE(back_at_the_bar());
}

TEST_F(Message, TenCommandsRunWhileThePageIsRead) {
    const int start = core::now_minutes(g);
    Script script = Script().say("本文");
    // Eleven one-minute commands follow the text; ten run at once and the last waits for the tap.
    for (int page = 0; page < 11; ++page) script.command("時間", 1);
    ui::play_script(g, script);
    EXPECT_EQ(core::now_minutes(g), start + 10);
    EXPECT_EQ(g.g_gamestatus, "0会話中");
    EXPECT_FALSE(can_tap("win_main.mc_cmdbtn1.btn_1"));

    next();
    EXPECT_EQ(core::now_minutes(g), start + 11);
    EXPECT_TRUE(back_at_the_bar());
}

TEST_F(Message, WaitsAddUpAndTakeNoTaps) {
    ui::play_script(g, Script().say("一").wait(1500).command("kb").wait(1200).say("二").page("三"));
    // The waits make 1500 + 1200 = 2700 ms, so 10 ms earlier the first page is still up.
    wait(2690);
    EXPECT_EQ(shown(), "一");
    EXPECT_FALSE(can_tap("win_main.btn_msg_next"));
    wait(20);
    EXPECT_EQ(shown(), "二");
    wait(5000);
    EXPECT_EQ(shown(), "二");
}

TEST_F(Message, OnlyTheFirstWaitAfterACommandIsPassedOver) {
    const auto start = now_ms();
    ui::play_script(g, Script().command("%p", "4").wait(300).command("%p", "1").wait(500).say("本文"));
    settle();
    EXPECT_EQ(shown(), "本文");
    // The 300 ms were passed over and the 500 kept; counting both would give 800.
    EXPECT_EQ(now_ms() - start, 500);
}

TEST_F(Message, AutoPagingRunsUntilSwitchedOffWhichAlsoSkipsAWait) {
    g.g_object.auto_mes_t = 1000;
    ui::play_script(g,
                    Script().command("11").page("一").page("二").command("00").say("三").wait(800).say("四"));
    wait(1000);
    EXPECT_EQ(shown(), "二");
    wait(1000);
    EXPECT_EQ(shown(), "三");
    // Auto paging is off by now, and the tap brings up 四 without the 800 ms.
    next();
    EXPECT_EQ(shown(), "四");
}

TEST_F(Message, SwitchingOnRightAfterOffOnlyCancelsTheSkip) {
    // 00 directly followed by 11 leaves paging manual, so 一 is still up after five seconds, and
    // the 800 ms count in full again.
    ui::play_script(g, Script().command("00").command("11").page("一").page("二").wait(800).say("三"));
    wait(5000);
    EXPECT_EQ(shown(), "一");
    next();
    wait(800);
    EXPECT_EQ(shown(), "三");
}

TEST_F(Message, TheIndicatorBlinksUntilTheTap) {
    ui::play_script(g, Script().page("一").command("??", "unknown").page("二"));
    std::vector<bool> lit;
    for (int blink = 0; blink < 3; ++blink, wait(500)) lit.push_back(on_screen("win_main.btn_next"));
    EXPECT_THAT(lit, ElementsAre(true, false, true));
    next();
    wait(500);
    EXPECT_EQ(shown(), "二");
    EXPECT_FALSE(on_screen("win_main.btn_next"));
}

}  // namespace
