/*
 * Checks the window in which the girl spends heart points to steady her feelings. The fixture
 * unlocks it, gives her 37 points and sets the feelings to 5, and the tests then open it, raise
 * the amount and spend as a player would. Spending moves three things together, the points, the
 * wait before the next use and the strengths, while a refusal or a step back leaves the points
 * alone.
 */
#include "game/core/tables/tuning.h"
#include "game/turn/command_bar.h"
#include "tests/support/fixture.h"

namespace {

using testing::DoubleEq;
using testing::HasSubstr;

class HeartTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        g.g_cmdopenチェック_obj.heart = true;
        // Runs after the flag is set, so that the cover over the icon is worked out with the
        // window unlocked.
        turn::アイコンカバーチェック更新(g, turn::CoverMode::メインコマンド);
        g.g_kokoro = 37;
        g.g_mkokoro = 100;
        g.g_kokoro_wait = 0;
        g.g_睡眠蓄積値 = 0;
        g.g_感情強度obj = {
            .穏やか = 5, .必死 = 5, .慎重 = 5, .現実逃避 = 5, .退屈 = 5, .錯乱 = 5, .孤独 = 5, .野性 = 5};
    }

    void open() { tap("win_main.mc_mainstat.ic_feeling"); }
    std::string amount() { return text("win_main.mc_heart.mc_info.tf_value1"); }
    bool can_raise() { return can_tap("win_main.mc_heart.mc_info.btn_tapable_up_h"); }
    void raise() { tap("win_main.mc_heart.mc_info.btn_tapable_up_h"); }
    void spend() { tap("win_main.mc_heart.btn_heart"); }
};

TEST_F(HeartTest, SpendingCalmsTheFeelingBehindHerMoodMost) {
    g.感情 = Emotion::警戒;
    open();
    EXPECT_FALSE(can_tap("win_main.mc_cmdbtn1.btn_1"));  // nothing behind it can be tapped
    EXPECT_EQ(amount(), "10");
    // Points are spent in whole tens, so 37 allow 30 at most; two raises from 10 get there.
    EXPECT_EQ(text("win_main.mc_heart.mc_info.tf_value2"), "30");
    raise();
    raise();
    EXPECT_EQ(amount(), "30");
    EXPECT_FALSE(can_raise());

    spend();
    EXPECT_EQ(g.g_kokoro, 7);
    EXPECT_EQ(g.g_kokoro_wait, 480);
    EXPECT_EQ(g.g_睡眠蓄積値, 15);
    // Thirty points take 6 from an ordinary feeling. 慎重, which lies behind 警戒, loses double, 退屈
    // loses 4.5 and 孤独 8.4, while calm gains the 6.
    const EmotionIntensities& felt = g.g_感情強度obj;
    EXPECT_THAT(felt.慎重, DoubleEq(5 - 12));
    EXPECT_THAT(felt.必死, DoubleEq(5 - 6));
    EXPECT_THAT(felt.退屈, DoubleEq(5 - 6 * 0.75));
    EXPECT_THAT(felt.孤独, DoubleEq(5 - 6 * 1.4));
    EXPECT_THAT(felt.穏やか, DoubleEq(5 + 6));

    EXPECT_THAT(read_messages(), HasSubstr("は深呼吸をして気持ちを落ち着けた！！"));
    EXPECT_FALSE(element("win_main.mc_heart").visible());
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_1"));
}

TEST_F(HeartTest, InAGoodMoodWhatStillTroublesHerEatsIntoHerConcentration) {
    g.感情 = Emotion::穏やか;
    g.g_感情強度obj = {.孤独 = 20, .野性 = -10};
    // Holding 必死 at its minimum and 野性 below zero leaves loneliness as the one feeling that still
    // troubles her.
    g.g_感情強度obj.必死 = core::g_感情強度min.必死;
    open();
    raise();
    raise();
    spend();
    EXPECT_THAT(g.g_感情強度obj.孤独, DoubleEq(20 - 3 * 1.4));
    // Taking 15 from 11 would go below zero, so concentration stops at 0.
    EXPECT_THAT(g.g_感情強度obj.集中, DoubleEq(0));  // 11 gained, less the 15 left of loneliness
    EXPECT_THAT(read_messages(), HasSubstr("は気合を入れた！！"));
}

TEST_F(HeartTest, TheAmountNeverPassesAHundred) {
    g.g_kokoro = g.g_mkokoro = 250;
    open();
    // Nine raises lead from 10 to 100. The limit of twelve steps ends the loop should the button
    // stay tappable.
    for (int step = 0; step < 12 && can_raise(); ++step) raise();
    EXPECT_EQ(amount(), "100");
}

TEST_F(HeartTest, FewerThanTenPointsLeaveNothingToPress) {
    g.g_kokoro = 9;
    open();
    EXPECT_EQ(amount(), "0");
    // With no whole ten to spend the amount is 0 and the button is locked; going back costs
    // nothing.
    EXPECT_FALSE(can_tap("win_main.mc_heart.btn_heart"));
    tap("win_main.mc_common.btn_back");
    EXPECT_FALSE(element("win_main.mc_heart").visible());
    EXPECT_EQ(g.g_kokoro, 9);
}

TEST_F(HeartTest, AListlessOrConfusedGirlCannotUseIt) {
    const std::pair<Emotion, const char*> refusals[] = {
        {Emotion::無気力, "は感情をコントロールする気力が無くなっている。"},
        {Emotion::錯乱, "は正気を保てないため、感情をコントロールできない。"},
    };
    for (const auto& [emotion, words] : refusals) {
        g.感情 = emotion;
        open();
        EXPECT_THAT(read_messages(), HasSubstr(words));
        EXPECT_FALSE(element("win_main.mc_heart").visible());
        // A refusal takes no points, so the second case still begins with 37.
        EXPECT_EQ(g.g_kokoro, 37);
    }
}

}  // namespace
