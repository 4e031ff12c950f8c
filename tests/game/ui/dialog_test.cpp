/*
 * Covers two windows that sit over the game: the ordinary dialog, whose decide button acts by the
 * current mode, and the one opened by the back key, which can quit or send a report of the state.
 * Time matters in both, since a button or the right to quit arrives after a delay. The report is
 * built from g and from the command trace kept alongside it.
 */
#include "game/ui/dialog.h"

#include "base/text.h"
#include "game/ui/trace.h"
#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

using stage::Key;
using testing::HasSubstr;

using Dialog = RunTest;

TEST_F(Dialog, ItIsModalAndOnlyTheLatestModeCounts) {
    ui::show_fatal_dialog(g, "メンテナンス中", "一");
    ui::show_decide_button_later(g, "quit");
    ui::show_waiting_dialog(g, "二");
    wait(3000);
    // The quit button was still pending when the waiting dialog took over, and it must not turn up
    // on the newer dialog.
    EXPECT_THAT(targets(), testing::IsEmpty());

    ui::ダイアログ表示(g, {.mode = "explain_ranking", .text = "三"});
    ui::show_decide_button_later(g, "check");
    wait(2000);
    tap("win_dialog.btn_decide");
    EXPECT_EQ(g.g_gameinfo.explain_ranking, 1);
    EXPECT_FALSE(on_screen("win_dialog"));
    EXPECT_FALSE(shell.has_quit);

    ui::show_fatal_dialog(g, "メンテナンス中", "四");
    tap("win_dialog.btn_decide");
    EXPECT_TRUE(shell.has_quit);
}

TEST_F(Dialog, AButtonDarkensUnderTheFingerAndSlidingOffDoesNothing) {
    tap("win_main.mc_cmdbtn1.btn_save");
    stage::Element& back = element("win_dialog.btn_3");
    g.stage.press(back.to_stage(back.bounds().centre()));
    EXPECT_EQ(back.tint(), stage::Tint::brightness(0.8));
    g.stage.move({1, 1});
    // The release lands away from the button, so the press counts for nothing: the tint is cleared
    // and the dialog stays for the next tap.
    g.stage.release({1, 1});
    EXPECT_EQ(back.tint(), stage::Tint{});

    tap("win_dialog.btn_3");
    EXPECT_EQ(back.tint(), stage::Tint{});
    EXPECT_FALSE(on_screen("win_dialog"));
    EXPECT_FALSE(g.g_playerdata.savedataexist);
}

class BackKey : public RunTest {
protected:
    static std::string part(std::string_view name) {
        return base::cat("win_critical_dialog.mc_cri_dialog.", name);
    }
    bool asking() { return !g.win_critical_dialog.children().empty(); }

    void send_report() {
        key(Key::back);
        wait(1000);
        tap(part("btn_tapable"));
        EXPECT_THAT(overflowing_texts(), testing::IsEmpty());
        tap(part("btn_decide"));
        tap(part("btn_decide"));
        // Gives the request time to finish, since callers look at the text or the request right
        // after this.
        wait(100);
    }
};

TEST_F(BackKey, ASecondPressQuitsOnlyOnceTheQuestionHasBeenUpForASecond) {
    key(Key::back);
    wait(900);
    key(Key::back);
    tap(part("btn_cancel"));
    wait(1000);
    // This press opens the question anew, and its second is counted from here, not from the first
    // opening.
    key(Key::back);
    EXPECT_FALSE(shell.has_quit);
    wait(1000);
    key(Key::enter);
    EXPECT_FALSE(shell.has_quit);
    key(Key::back);
    EXPECT_TRUE(shell.has_quit);
}

TEST_F(BackKey, TheServerTakesAReport) {
    send_report();
    EXPECT_THAT(text(part("tf_mes")), HasSubstr("データを送信しました。"));
    wait(2000);
    EXPECT_FALSE(asking());
}

TEST_F(BackKey, AReportWritesWhatIsUnsetAsUndefinedAndAnEmptySlotAsN) {
    g.災害発生時間.reset();
    g.津波到達時間 = TimeTriplet{3, 14, 20};
    g.装備 = {};
    // Records the values set above in the trace, so it has to come after them. The unset time then
    // occurs twice in the report, which splits it into three parts.
    ui::reset_temp_tracehis(g);
    send_report();
    const std::string report = last_request(*this).fields.at(1);
    EXPECT_THAT(report, HasSubstr(" 災害発生時間=undefined 津波到達時間=3,14,20 "));
    EXPECT_THAT(report, HasSubstr("★tmp_his\n 日数="));
    EXPECT_EQ(base::split(report, "災害発生時間=undefined").size(), 3U) << "the dump and the command trace";
    EXPECT_THAT(report, HasSubstr("★装備\nn,n\n"));
}

TEST_F(BackKey, AReportThatGetsNoReplyCanBeCancelled) {
    network.intercept = [](const platform::HttpRequest&) { return playtest::Network::Answer{}; };
    send_report();
    EXPECT_THAT(text(part("tf_mes")), HasSubstr("送信できませんでした"));
    tap(part("btn_cancel"));
    EXPECT_FALSE(asking());
}

TEST_F(BackKey, ABrokenStateIsNotSentAndTellsHowFarItGot) {
    const std::size_t requests = network.sent.size();
    g.現在地x = 99;
    send_report();
    EXPECT_THAT(text(part("tf_mes")), testing::StartsWith("送信中です…(10%)\n"));
    EXPECT_EQ(network.sent.size(), requests);
    EXPECT_TRUE(can_tap(part("btn_cancel")));
}

TEST_F(GameTest, TheBackKeyLeavesATypingPlayerAlone) {
    reach_title();
    tap("win_title.mc_title.btn_start");
    tap("win_title.mc_d1.tf_mei");
    key(Key::back);
    EXPECT_FALSE(g.back_dialog_vis);
    // Enter ends the typing, and from then on the back key is heard again.
    key(Key::enter);
    key(Key::back);
    EXPECT_TRUE(g.back_dialog_vis);
}

TEST_F(GameTest, TheTraceKeepsTheLast200Tags) {
    for (int tag = 1; tag <= 201; ++tag) ui::tracehis(g, base::cat(tag));
    EXPECT_EQ(g.g_tracehis_arr.size(), 200U);
    EXPECT_EQ(g.g_tracehis_arr.front(), "2");
}

}  // namespace
