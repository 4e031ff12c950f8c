/*
 * Sets the girl's feelings to known strengths and checks which emotion 感情チェック settles on, and what
 * it leaves behind in the history and in the wait before the next change. IntensityTest builds on
 * the same calm state, fills her bodily needs too, and checks how 強度算出 moves the strengths over
 * time. The remaining tests cover the effects of an emotion on her abilities and the pushes that
 * food and omens give. All of them work on the shared state in g, so a test that tries several
 * cases has to put it back between them.
 */
#include <set>

#include "game/mind/emotion.h"
#include "game/mind/emotion_check.h"
#include "game/mind/intensity.h"
#include "game/mind/reactions.h"
#include "game/ui/message.h"
#include "tests/support/fixture.h"

namespace {

using testing::HasSubstr;
using enum Emotion;

class EmotionTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        calm_down();
    }

    // Calm, with nothing behind her and no wait before a change.
    void calm_down() {
        // Tests that loop over cases call this again for each one, because a check changes the
        // history and the wait that the next check reads.
        core::begin_action(g);
        g.感情 = 穏やか;
        g.g_感情強度obj = {.穏やか = 10, .孤独 = -10, .野性 = -10};
        g.g_感情履歴obj = {};
        g.g_感情最低待ち = 0;
        g.g_感情継続値obj = {};
        g.g_object.経過時間_感情用 = 20;
    }
};

TEST_F(EmotionTest, CautionPastTwentyMakesHerWary) {
    g.g_感情強度obj.慎重 = 25;
    EXPECT_EQ(mind::感情チェック(g, mind::EmotionTrigger::探索), 警戒);
    EXPECT_EQ(g.g_感情履歴obj[警戒], 2);
    // Just a lower bound is checked, so the wait may be longer than 4.
    EXPECT_GE(g.g_感情最低待ち, 4);
}

TEST_F(EmotionTest, ExploringWaitsForTheEmotionToRunItsCourse) {
    g.g_感情強度obj.慎重 = 25;
    g.g_感情最低待ち = 5;
    EXPECT_EQ(mind::感情チェック(g, mind::EmotionTrigger::探索), 穏やか);
    // The refused change still uses up one step of the wait, 5 to 4, so repeated exploring brings
    // the change nearer.
    EXPECT_EQ(g.g_感情最低待ち, 4);
}

TEST_F(EmotionTest, AnEventMayOnlyBringAFeelingSheHasNotHadLately) {
    g.g_感情強度obj.慎重 = 25;
    g.g_感情履歴obj[警戒] = 2;
    g.g_感情履歴obj[慎重] = 2;
    EXPECT_EQ(mind::感情チェック(g, mind::EmotionTrigger::戦闘受け), 穏やか);
    // Strengths and trigger stay the same for the second check; with the history emptied, 警戒 is
    // let in.
    g.g_感情履歴obj = {};
    EXPECT_EQ(mind::感情チェック(g, mind::EmotionTrigger::戦闘受け), 警戒);
}

TEST_F(EmotionTest, OneChangeAnActionAtMost) {
    g.g_object.感情変化済み = true;
    g.g_感情強度obj.慎重 = 25;
    // A copy, not a reference, so it still holds the old strengths after the check has run.
    const EmotionIntensities before = g.g_感情強度obj;
    EXPECT_EQ(mind::感情チェック(g, mind::EmotionTrigger::戦闘受け), 穏やか);
    EXPECT_EQ(g.g_感情強度obj.慎重, before.慎重);
    EXPECT_EQ(g.g_感情強度obj.穏やか, before.穏やか);
}

TEST_F(EmotionTest, AColdKeepsHerFromCheerfulness) {
    dice.always = 0;  // every draw lets cheerfulness in
    // The strength of 穏やか is the same in both cases, so the cold alone decides between ご機嫌 and
    // staying calm.
    for (const auto& [cold, expected] : {std::pair{false, ご機嫌}, std::pair{true, 穏やか}}) {
        calm_down();
        g.g_感情強度obj.穏やか = 60;
        g.風邪フラグ = cold;
        EXPECT_EQ(mind::感情チェック(g, mind::EmotionTrigger::探索), expected) << cold;
    }
}

// The exceptions of a trigger name only good moods: boredom is barred from work and left to a fight.
TEST_F(EmotionTest, BoredomIsNoExceptionOfATrigger) {
    for (const auto& [trigger, expected] :
         {std::pair{mind::EmotionTrigger::製作, 穏やか}, std::pair{mind::EmotionTrigger::戦闘攻め, 退屈}}) {
        calm_down();
        g.g_感情強度obj.退屈 = 30;
        EXPECT_EQ(mind::感情チェック(g, trigger), expected) << static_cast<int>(trigger);
    }
}

TEST_F(EmotionTest, ConfusionDropsTheStrategyInTheSameAnnouncement) {
    g.g_strat = Strategy::hunting;
    g.g_感情強度obj.錯乱 = 30;
    dice.always = 0;
    // The check runs from inside a message script here, through the "fe" command, so both
    // announcements have to turn up in the one reading that follows.
    ui::play_script(g, Script{}.page("「きゃっ！」").command("fe", "_戦闘受け"));
    const std::string said = read_messages();
    EXPECT_THAT(said, HasSubstr("は錯乱状態になった。"));
    EXPECT_THAT(said, HasSubstr("は立てていた方針を守ることができなくなった。"));
    EXPECT_EQ(g.感情, 錯乱);
    EXPECT_EQ(g.g_strat, Strategy::balance);
    EXPECT_TRUE(g.g_object.感情変化済み);
}

}  // namespace

namespace {

class IntensityTest : public EmotionTest {
protected:
    void SetUp() override {
        EmotionTest::SetUp();
        g.g_f = {};
        g.g_f.慎重_m = 2;  // a club that calms down quickly
        // Every need is set to its maximum so that none of them pulls on the feelings; a test then
        // lowers the one it is about.
        g.体力 = g.最大体力 = 200;
        g.渇き = g.最大渇き = 100;
        g.睡眠 = g.最大睡眠 = 100;
        g.衛生 = g.最大衛生 = 100;
        g.便意 = g.最大便意;
        g.g_総カロリー = 1000;
        g.g_病気arr.clear();
        g.災害 = Disaster::none;
        g.g_温度arr = {};
        g.g_滞在時間 = 0;
        g.g_感情強度obj = {
            .穏やか = 10, .必死 = 10, .慎重 = 10, .現実逃避 = 10, .退屈 = 10, .孤独 = 0, .集中 = 5};
    }
};

TEST_F(IntensityTest, AWellFedExplorationSoothesHer) {
    mind::強度算出(g, mind::EmotionTrigger::探索);
    const EmotionIntensities& felt = g.g_感情強度obj;
    // Calm gains 0.5 here while the troubled feelings and concentration fall. The ordinary fall of
    // 1 becomes 2 for 慎重 through the factor 慎重_m.
    EXPECT_DOUBLE_EQ(felt.穏やか, 10.5);
    EXPECT_DOUBLE_EQ(felt.必死, 9);
    EXPECT_DOUBLE_EQ(felt.慎重, 8);  // the fall doubled by the club
    EXPECT_DOUBLE_EQ(felt.現実逃避, 9.6);
    EXPECT_DOUBLE_EQ(felt.退屈, 9);
    EXPECT_DOUBLE_EQ(felt.集中, 4);
}

TEST_F(IntensityTest, OnlyWholeSpansOfEightyMinutesWearOnHer) {
    g.衛生 = 0;
    // Twenty minutes hold no whole span of eighty, so calm still rises to 10.5. In 160 there are
    // two, each taking 1 off: 10.5 - 2 = 8.5.
    for (const auto& [minutes, calm] : {std::pair{20, 10.5}, std::pair{160, 8.5}}) {
        // 強度算出 changes the strengths in place, so calm goes back to 10 before each case.
        g.g_感情強度obj.穏やか = 10;
        g.g_object.経過時間_感情用 = minutes;
        mind::強度算出(g, mind::EmotionTrigger::探索);
        EXPECT_DOUBLE_EQ(g.g_感情強度obj.穏やか, calm) << minutes;
    }
}

}  // namespace

namespace {

TEST_F(EmotionTest, ConfusionDrawsHerAbilitiesAfresh) {
    std::set<double> strengths;
    for (int time = 0; time < 20; ++time) {
        mind::感情効果更新(g, 錯乱);
        for (const double factor : {g.g_感情効果obj.腕力, g.g_感情効果obj.敏捷性, g.g_感情効果obj.器用さ,
                                    g.g_感情効果obj.料理の腕}) {
            EXPECT_GE(factor, 0.5);
            EXPECT_LE(factor, 1.1);
        }
        strengths.insert(g.g_感情効果obj.腕力);
    }
    // The set keeps distinct values, so more than one entry shows that the factor is drawn again
    // on each call. 探索度 is not drawn but fixed.
    EXPECT_GT(strengths.size(), 1u);
    EXPECT_EQ(g.g_感情効果obj.探索度, 0.1);
}

TEST_F(EmotionTest, FoodCalmsOrStirsHer) {
    g.g_感情強度obj = {.穏やか = -6, .必死 = 20, .錯乱 = 10};
    mind::飲食による感情効果適用(g, mind::FoodMood::落着, 2);
    EXPECT_DOUBLE_EQ(g.g_感情強度obj.穏やか, -3);
    EXPECT_DOUBLE_EQ(g.g_感情強度obj.必死, 8);

    // Set again because the first meal may have moved it; the one helping of 高揚 then has to add
    // exactly 3.
    g.g_感情強度obj.錯乱 = 10;
    mind::飲食による感情効果適用(g, mind::FoodMood::高揚, 1);
    EXPECT_DOUBLE_EQ(g.g_感情強度obj.錯乱, 13);
}

TEST_F(EmotionTest, ABadOmenDeepensLoneliness) {
    g.g_感情強度obj.孤独 = -10;
    // This value is what the omen takes from 野性: 5 - 10 = -5. Loneliness rises by 5 at the same
    // time.
    g.g_object.nature_minus_val = 10;
    g.g_感情強度obj.野性 = 5;
    mind::製作による感情効果適用(g, mind::Omen::down);
    EXPECT_DOUBLE_EQ(g.g_感情強度obj.孤独, -5);
    EXPECT_DOUBLE_EQ(g.g_感情強度obj.野性, -5);
}

}  // namespace
