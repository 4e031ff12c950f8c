#include "base/text.h"
#include "support/fixture.h"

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
        tap("win_main.mc_cmdbtn1.btn_param");
        tap("win_main.mc_param.btn_log");
    }
    std::string page_field() { return text("win_main.mc_log.tf_page"); }
    std::string log_text() { return text("win_main.mc_log.tf_log"); }
    bool can_turn(const char* way) { return can_tap(base::cat("win_main.mc_log.btn_", way, "_log")); }
};

TEST_F(LogTest, AnEmptyNotebookSaysSo) {
    open_log();
    EXPECT_EQ(log_text(), "何も書かれていません。");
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
        seen = log_text() + seen;
    }
    EXPECT_THAT(page_field(), HasSubstr("1 / "));
    EXPECT_TRUE(can_turn("right"));
    for (int day = 1; day <= 40; ++day) {
        EXPECT_THAT(seen, HasSubstr(base::cat("■ ", day, "日目\n　第", day,
                                              "の記録。浜辺を歩いて、貝殻をひろった。")));
    }
}

TEST_F(LogTest, AnEntryLongerThanAPageGetsAPageOfItsOwn) {
    note(1, "短い記録。");
    std::string long_one;
    for (int line = 0; line < 30; ++line) long_one += "とても長い記録がここに書かれている。";
    note(2, long_one);
    note(3, "次の記録。");
    open_log();
    EXPECT_EQ(page_field(), "3 / 3");
    tap("win_main.mc_log.btn_left_log");
    EXPECT_THAT(log_text(), HasSubstr(long_one));
    EXPECT_THAT(log_text(), Not(HasSubstr("短い記録。")));
}

TEST_F(LogTest, ClosingItGoesBackToTheHandbook) {
    open_log();
    tap("win_main.mc_log.btn_back");
    EXPECT_EQ(g.win_main.find("mc_log"), nullptr);
    EXPECT_TRUE(can_tap("win_main.mc_param.btn_log"));
}

}  // namespace
