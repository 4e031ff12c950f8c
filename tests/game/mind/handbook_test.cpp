/*
 * Works the student handbook by tapping its buttons: the notebook of past entries, the choice of a
 * strategy, and the way back out. The fixtures write the starting state straight into g, then open
 * each window along the player's path, first the handbook from the command bar and then the page
 * inside it. Tests read the result from the texts on screen, from which buttons can be tapped, and
 * from the fields that a decision changes.
 */
#include "base/text.h"
#include "game/turn/command_bar.h"
#include "tests/support/fixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class LogTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        g.g_backlog_arr.clear();
    }

    void note(int day, std::string text) {
        g.g_backlog_arr.push_back({.d = day, .point = {2, 5}, .log = text});
    }

    void open_log() {
        // Starts from the command bar, so a test that opens the log a second time must first leave
        // both the log and the handbook.
        tap("win_main.mc_cmdbtn1.btn_param");
        tap("win_main.mc_param.btn_log");
    }
    std::string page_field() { return text("win_main.mc_log.tf_page"); }
    std::string log_text() { return text("win_main.mc_log.tf_log"); }
    // The way, "left" or "right", becomes part of the button's name: "left" gives btn_left_log.
    // Left leads to older pages.
    bool can_turn(const char* way) { return can_tap(base::cat("win_main.mc_log.btn_", way, "_log")); }
};

TEST_F(LogTest, AnEmptyNotebookSaysSo) {
    open_log();
    EXPECT_EQ(log_text(), "何も書かれていません。");
    // An empty notebook still counts as one page, so the page field never shows a total of zero
    // here.
    EXPECT_EQ(page_field(), "1 / 1");
    EXPECT_FALSE(can_turn("left"));
    EXPECT_FALSE(can_turn("right"));
}

TEST_F(LogTest, ItOpensOnTheNewestPageAndNeverSplitsAnEntry) {
    for (int day = 1; day <= 40; ++day)
        note(day, base::cat("第", day, "の記録。浜辺を歩いて、貝殻をひろった。"));
    open_log();
    const std::string last = page_field();
    ASSERT_THAT(last, Not(HasSubstr("1 / ")));
    EXPECT_THAT(log_text(), HasSubstr("第40の記録。"));
    EXPECT_TRUE(can_turn("left"));
    EXPECT_FALSE(can_turn("right"));

    std::string seen = log_text();
    while (can_turn("left")) {
        tap("win_main.mc_log.btn_left_log");
        // Reading goes from the newest page back to the oldest, so each page is put in front of
        // what was read before and the text ends up in order of days.
        seen = log_text() + seen;
    }
    EXPECT_THAT(page_field(), HasSubstr("1 / "));
    EXPECT_TRUE(can_turn("right"));
    for (int day = 1; day <= 40; ++day) {
        EXPECT_THAT(seen, HasSubstr(base::cat("■ ", day, "日目\n　第", day,
                                              "の記録。浜辺を歩いて、貝殻をひろった。")));
    }
}

TEST_F(LogTest, OnceSheCanTravelEachEntryNamesItsCell) {
    note(3, "浜辺を歩いた。");
    // The cell appears in the heading once this flag is on; without it the heading is the day
    // alone, as in the test above.
    g.g_cmdopenチェック_obj.移動 = true;
    open_log();
    EXPECT_EQ(log_text(), "■ 3日目 地点(2,5)\n　浜辺を歩いた。\n");
}

TEST_F(LogTest, AnEntryLongerThanAPageGetsAPageOfItsOwn) {
    std::string long_one;
    for (int line = 0; line < 30; ++line) long_one += "とても長い記録がここに書かれている。";
    // The long entry is tried both as the first one and after a short one. Together with the entry
    // after it that makes two pages or three, and the log opens on the last, so one turn to the
    // left reaches the long one.
    for (const bool first : {true, false}) {
        g.g_backlog_arr.clear();
        if (!first) note(1, "短い記録。");
        note(2, long_one);
        note(3, "次の記録。");
        open_log();
        EXPECT_EQ(page_field(), first ? "2 / 2" : "3 / 3");
        tap("win_main.mc_log.btn_left_log");
        EXPECT_THAT(log_text(), HasSubstr(long_one));
        EXPECT_THAT(log_text(), Not(HasSubstr("短い記録。")));
        // Both windows are closed so that open_log finds the command bar again on the next round.
        tap("win_main.mc_log.btn_back");
        tap("win_main.mc_param.btn_cancel");
    }
}

TEST_F(LogTest, ClosingItGoesBackToTheHandbook) {
    open_log();
    tap("win_main.mc_log.btn_back");
    // The log is removed from the window tree, not just hidden, so the lookup gives null.
    EXPECT_EQ(g.win_main.find("mc_log"), nullptr);
    EXPECT_TRUE(can_tap("win_main.mc_param.btn_log"));
}

}  // namespace

namespace {

class StrategyTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        g.g_cmdopenチェック_obj.strat = true;
        // Called after the flag is set, so that the handbook's buttons are worked out with the
        // strategy already unlocked.
        turn::ch_param_btn(g);
        g.g_kokoro = 40;
        g.g_kokoro_wait = 0;
        g.日数 = 12;
    }

    void open_strategy() {
        tap("win_main.mc_cmdbtn1.btn_param");
        tap("win_main.mc_param.btn_strat");
    }
    std::string row(int k) { return base::cat("win_main.mc_strat.li_", k); }
};

TEST_F(StrategyTest, OnlyWhatHerHeartCanPayMayBeChosen) {
    open_strategy();
    EXPECT_EQ(text(row(1) + ".tf_cost"), "-25/40");
    EXPECT_FALSE(element(row(3) + ".rb").visible());
    EXPECT_FALSE(element(row(4) + ".rb").visible());
    EXPECT_FALSE(can_tap("win_main.mc_strat.btn_decide"));
    // Tapping a row that she cannot pay for selects nothing, so the decision stays locked.
    tap(row(3));
    EXPECT_FALSE(can_tap("win_main.mc_strat.btn_decide"));

    tap(row(1));
    tap("win_main.mc_strat.btn_decide");
    EXPECT_THAT(read_messages(), HasSubstr("探索方針を素材採集型に設定しました。"));
    EXPECT_EQ(g.g_strat, Strategy::materials);
    // Row 1 costs 25 of the 40 points, which leaves 15. The decision also starts a wait of 240 and
    // adds a line with the choice and the day to the history.
    EXPECT_EQ(g.g_kokoro, 15);
    EXPECT_EQ(g.g_kokoro_wait, 240);
    EXPECT_EQ(g.g_his_dat_arr.back(), "strat=1day12\n");
    EXPECT_EQ(g.win_main.find("mc_strat"), nullptr);
}

TEST_F(StrategyTest, TappingTheCurrentRowAgainTakesTheDecisionBack) {
    open_strategy();
    tap(row(2));
    EXPECT_TRUE(can_tap("win_main.mc_strat.btn_decide"));
    // Row 0 is balance, the strategy in force at the start, so choosing it leaves nothing to
    // decide.
    tap(row(0));
    EXPECT_FALSE(can_tap("win_main.mc_strat.btn_decide"));
}

TEST_F(StrategyTest, GoingBackToBalanceIsFreeButStillCounted) {
    g.g_strat = Strategy::hunting;
    // Kept beforehand because the counter need not start at zero; the points and the wait stay as
    // they were, and just this count moves.
    const int changes = g.g_称号関連obj.strat_num;
    open_strategy();
    tap(row(0));
    tap("win_main.mc_strat.btn_decide");
    read_messages();
    EXPECT_EQ(g.g_kokoro, 40);
    EXPECT_EQ(g.g_kokoro_wait, 0);
    EXPECT_EQ(g.g_称号関連obj.strat_num, changes + 1);
}

TEST_F(StrategyTest, ACancelledChoiceWaitsUntilTheHandbookCloses) {
    open_strategy();
    tap(row(1));
    tap("win_main.mc_strat.btn_cancel");
    // The handbook has stayed open behind the cancelled window, so the row chosen earlier is still
    // selected. Closing the handbook with btn_cancel_s is what drops it.
    tap("win_main.mc_param.btn_strat");
    EXPECT_TRUE(can_tap("win_main.mc_strat.btn_decide"));
    tap("win_main.mc_strat.btn_cancel");
    tap("win_main.mc_param.btn_cancel_s");
    open_strategy();
    EXPECT_FALSE(can_tap("win_main.mc_strat.btn_decide"));
}

TEST_F(StrategyTest, ABadMoodOrTheRoadRefusesIt) {
    g.感情 = Emotion::錯乱;
    open_strategy();
    EXPECT_THAT(read_messages(), HasSubstr("は、方針を立てられる状態では無い。"));
    // The refusal is given as a message and the window is never put on screen.
    EXPECT_EQ(g.win_main.find("mc_strat"), nullptr);
}

}  // namespace

namespace {

class HandbookTest : public RunTest {};

TEST_F(HandbookTest, ItsCloseLeavesTheCommonBackButtonToOtherWindows) {
    tap("win_main.mc_cmdbtn1.btn_param");
    EXPECT_EQ(g.g_gamestatus, "生徒手帳");
    tap("win_main.mc_param.btn_cancel");
    EXPECT_EQ(g.g_gamestatus, "cmdbtn1");
    EXPECT_FALSE(element("win_main.mc_param").visible());

    // Goes on to another window after the handbook has been opened and closed once. The common
    // back button must then return to the command bar without bringing the handbook up again.
    tap("win_main.mc_cmdbtn1.btn_4");
    tap("win_main.mc_cmdbtn2.btn_8");
    tap("win_main.mc_common.btn_back2");
    EXPECT_EQ(g.g_gamestatus, "cmdbtn1");
    EXPECT_FALSE(element("win_main.mc_param").visible());
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn2.btn_8"));
}

}  // namespace
