/*
 * Checks the arithmetic of the scores: what an action earns, the interim score and rank, and the
 * two halves of the final score. A test starts from a run stripped of its earnings, sets the
 * fields that matter, calls the scoring functions and compares exact whole numbers. These
 * functions read and change the shared state g, so what one step leaves there is still in force
 * for the next unless the test resets it.
 */
#include "base/number.h"
#include "game/core/tables/ids.h"
#include "game/core/tables/titles.h"
#include "game/results/action_score.h"
#include "game/results/final_score.h"
#include "game/results/interim_rank.h"
#include "game/world/inventory.h"
#include "tests/support/fixture.h"

namespace {

using namespace results;

// A run that has earned nothing yet, whatever the server and the dice gave it.
class Scores : public RunTest {
protected:
    void SetUp() override {
        // Has to run first: the values that it gives the run are the ones replaced below.
        RunTest::SetUp();
        g.g_sc = {};
        g.g_sc_ad_p = 0;
        g._調整開始日数 = 80;
        g.りびーる = {};
        g.感情 = Emotion::穏やか;
        g.g_感情効果obj = {};
        core::begin_action(g);
    }

    // Nothing is scored yet, so a test may still change the end before it calls first_half, as the
    // bonus test does with end 11.
    void escape_on(int day) {
        g.g_obj_ed.クリア = true;
        g.g_obj_ed.end_id = 12;
        g.日数 = day;
    }

    // Replaces the whole score, so repeated calls in one test don't add up; resets, day and
    // strength stay as the test left them.
    RunScore first_half(int ss, int jkp) {
        g.g_sc = {.jkp = jkp, .ss = ss};
        終了時スコア算出1(g);
        return g.g_sc;
    }
};

TEST_F(Scores, EachActionEarnsItsOwnGain) {
    using enum ScoredAction;
    const struct {
        ScoredAction action;
        std::function<void(ActionScratch&)> left;
        int jkp, ss;
    } cases[] = {
        {探索, [](auto& a) { a.マイナス値 = -0.3; }, -2, 1},
        {探索, [](auto& a) { a.マイナス値 = -5; }, -8, 1},
        {探索, [](auto& a) { a.マイナス値 = 40; }, 0, 1},
        {移動, [](auto&) {}, 0, 2},
        {食事, [](auto& a) { a.実体力回復量 = 14, a.実渇き回復量 = 9.9; }, 3, 0},
        {飲み水, [](auto& a) { a.渇き回復量 = 31, a.飲んだ水質 = WaterQuality::rain; }, 16, 0},
        {睡眠, [](auto& a) { a.睡眠時間 = 485, a.睡眠の質 = 80, a.マイナス値 = -30; }, 248, 0},
        {トイレ, [](auto& a) { a.マイナス値 = -12.55, a.襲撃 = true; }, -75, 0},
        {入浴, [](auto& a) { a.入浴効果 = 49, a.使用水質 = WaterQuality::clean, a.襲撃 = true; }, 98, 0},
        {製作, [](auto& a) { a.必要器用さ = 10, a.makecook_num = 3, a.上手くできた = true; }, 0, 150},
        {料理, [](auto& a) { a.必要料理の腕 = 10, a.makecook_num = 1; }, 0, 0},  // no skill to divide by
    };
    g.器用さ = 20;
    g.料理の腕 = 0;
    for (const auto& each : cases) {
        // Gains add up in g_sc, so each row starts from zero. The row's values go in after
        // begin_action, just before they are scored.
        g.g_sc = {};
        core::begin_action(g);
        each.left(g.g_object);
        zscore(g, each.action);
        EXPECT_EQ(std::pair(g.g_sc.jkp, g.g_sc.ss), std::pair(each.jkp, each.ss)) << &each - cases;
    }
}

TEST_F(Scores, OnlyTheFirstSleepOfADayIsJudged) {
    // Uses up the day's judgement while no quality has been set, so the zero below shows that the
    // quality of 100 came too late to count.
    zscore(g, ScoredAction::睡眠);
    g.g_object.睡眠の質 = 100;
    zscore(g, ScoredAction::睡眠);
    EXPECT_EQ(g.g_sc.jkp, 0);
}

TEST_F(Scores, EmotionAndALongStayChangeGainsButNotPenalties) {
    g.g_感情効果obj.JK = 1.5;
    g.日数 = 230;
    g.g_object.マイナス値 = -2;
    zscore(g, ScoredAction::つまずき);
    zscore(g, ScoredAction::探索);
    EXPECT_EQ(g.g_sc.jkp, 18 - 8);
    EXPECT_EQ(g.g_sc.ss, 1);

    // The total stands at 18 - 8 = 10 from the calls above; an unchanged 10 means that つまずき adds
    // nothing under this emotion.
    g.感情 = Emotion::野生化;
    zscore(g, ScoredAction::つまずき);
    EXPECT_EQ(g.g_sc.jkp, 10);
}

TEST_F(Scores, TheInterimScoreForgivesTheFirstThreeDaysAndIsCapped) {
    g.g_sc.jkp = -3000;
    g.g_ev.e4.f = true;
    g.日数 = 3;
    EXPECT_EQ(now_score算出(g), 2500 + 2500);
    g.日数 = 4;
    // Even with the 3000 taken off, 80000 stays above the cap, so the result is the cap itself.
    g.g_sc.ss = 80000;
    EXPECT_EQ(now_score算出(g), 69000);
}

// Strength costs 4.5 here: the interim total is whole after each step, the final score cuts the cost.
TEST_F(Scores, StrengthIsChargedToTheInterimTotalBeforeItIsCut) {
    g.日数 = 4;
    g.g_gameinfo.st_pena_c = 0.5;
    g.g_sc = {.jkp = 100};
    const int before = now_score算出(g);
    const int final_before = first_half(0, 100).jkp;
    // Three points over the start cost 3 × 3 × 0.5 = 4.5. Taken from a whole total and then cut,
    // that lowers it by 5; cut to 4 beforehand, it lowers it by 4.
    g.最大腕力 = g.g_成長.初期st + 3;
    g.g_sc = {.jkp = 100};
    EXPECT_EQ(now_score算出(g), before - 5);
    EXPECT_EQ(first_half(0, 100).jkp, final_before - 4);
}

TEST_F(Scores, TheInterimRankIsThatOfTheFirstEntryBeaten) {
    using enum LiveRank::Trend;
    // A tie does not beat an entry: 500 passes over b and takes 1100 from c. A score of 0 beats
    // nobody and gets the last entry's 1200.
    g.g_dam_arr = {{"a", 900, 1}, {"b", 500, 2}, {"c", 300, 1100}, {"d", 100, 1200}};
    const struct {
        int score, rank;
        std::string above, below;
        LiveRank::Trend trend;
    } days[] = {
        {0, 1200, "1100位  c", "", up},           {200, 1200, "1100位  c", "", unchanged},
        {500, 1100, "2位  b", "1200位  d", leap}, {901, 1, "", "2位  a", leap},
        {900, 2, "1位  a", "1100位  c", down},
    };
    for (const auto& day : days) {
        // The rows depend on their order, because the trend is measured against the rank of the
        // row before: 1200 to 1100 is a leap, 1 to 2 is down.
        中間順位算出(g, day.score);
        const LiveRank& live = g.g_gameinfo.dam_info;
        EXPECT_EQ(std::tie(live.rank, live.above_name, live.below_name, live.trend),
                  std::tie(day.rank, day.above, day.below, day.trend));
    }
}

TEST_F(Scores, ResetsHalveTheBonusAndThenEatIntoTheScore) {
    escape_on(30);
    // Three resets halve the bonus of 10000 three times, to 1250, which makes 2250. After five
    // nothing of it is left, and by 40 the score of 1000 is itself down to half.
    for (const auto& [resets, ss] : {std::pair{0, 11000}, {3, 2250}, {5, 1000}, {12, 900}, {40, 500}}) {
        g.g_ng_reset = resets;
        EXPECT_EQ(first_half(1000, 0).ss, ss) << resets;
    }
    g.g_ng_reset = 0;
    g.g_playerdata.trans_err_cnt = 1;
    EXPECT_EQ(first_half(1000, 0).ss, 2100);  // 60 % of 1000 + 2500
}

TEST_F(Scores, AnEscapeAddsUpItsBonusesInOrder) {
    escape_on(30);
    g.g_obj_ed.end_id = 11;
    g.時間 = 12;
    g.分 = 0;
    g.g_sc_ad_p = 0.5;
    g.部活 = 4;
    g.g_gameinfo.hard_mode = true;
    g.g_gameinfo.st_pena_c = 0.5;
    g.最大体力 += 10;
    g.最大腕力 += 5;
    std::fill_n(g.りびーる.begin() + 1, 8, true);
    world::set_count(g, core::金の王冠idデータ, 1);

    // The 0.5 of g_sc_ad_p raises 1001 to 1501.5, which is rounded to 1502. Five points of added
    // strength cost 5 × 5 × 0.5 = 12.5, cut to 12.
    const RunScore score = first_half(1001, 100);
    EXPECT_EQ(score.ss, 1502 + 10000 + 200 + 1000 + 5000 + 10000 + 5000);
    EXPECT_EQ(score.jkp, 165 - 12 + 5000);
    EXPECT_EQ(score.cl, 53700);
    EXPECT_EQ(g.g_rader_obj.bonus.開拓割合, 12.7);
}

TEST_F(Scores, TheLatePenaltyBeginsElevenDaysOver) {
    // SetUp puts 調整開始日数 at 80, so day 90 is ten days over and still free, while day 91 costs 1264
    // at once.
    g.日数 = 90;
    EXPECT_EQ(first_half(0, 5000).jkp, 5000);
    g.日数 = 91;
    EXPECT_EQ(first_half(0, 5000).jkp, 5000 - 1264);
}

TEST_F(Scores, TheSecondHalfAddsTheTitleAndScattersWhatIsOverTheCap) {
    g.g_obj_ed.称号 = base::code(EndTitle::morasi);
    g.g_称号関連obj.morashi_num = 9;
    g.g_sc = {.jkp = 1000, .ss = 75000, .cl = 7};
    // The rolls are laid down before the call, which makes the scattered scores exact; the total
    // must then be summed from the scattered values, not from those put in.
    dice.roll(200, 200).roll(100, 100);
    終了時スコア算出2(g);
    EXPECT_EQ(g.g_sc.jkp, 601);
    EXPECT_EQ(g.g_sc.ss, 69299);
    EXPECT_EQ(g.g_sc.all, 69299 + 601 + 7);
}

}  // namespace
