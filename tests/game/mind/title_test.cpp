/*
 * Checks how the run's counters turn into candidate titles and how decide_chara picks one of them.
 * Judging also rewrites a counter in g, so the counters start from nothing in each test.
 */
#include <algorithm>

#include "game/mind/character.h"
#include "tests/support/fixture.h"

namespace {

using testing::Contains;
using testing::Field;
using testing::Not;

class TitleTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        g.g_称号関連obj = {};
        g.g_obj_ed.称号判定用日数 = 10;
    }

    std::vector<mind::TitleCandidate> judge() { return mind::性格候補選出(g); }
    static auto titled(const char* code) { return Contains(Field(&mind::TitleCandidate::c_id, code)); }
};

TEST_F(TitleTest, NobodyInParticularIsAnOrdinaryGirl) {
    EXPECT_EQ(mind::decide_chara(g, {}), "jk_no");
}

TEST_F(TitleTest, TheGreatestGrowthWinsAmongGrowthTitles) {
    // The scores are level at 650, so the larger growth, 3.1 against 2.5, decides.
    EXPECT_EQ(mind::decide_chara(g, {{"pa_st", 650, 2.5}, {"pa_co", 650, 3.1}, {"nige", 650}}), "pa_co");
    // A higher score comes first: 700 wins over 650 even against a growth of 9.0.
    EXPECT_EQ(mind::decide_chara(g, {{"horo", 700}, {"pa_st", 650, 9.0}}), "horo");
}

TEST_F(TitleTest, FleeingFourFightsInFiveMakesHerARunner) {
    EXPECT_THAT(judge(), Not(titled("nige")));
    g.g_称号関連obj.a_en_num = 5;
    g.g_称号関連obj.逃亡数 = 4;
    EXPECT_THAT(judge(), titled("nige"));
}

TEST_F(TitleTest, TheJudgementKeepsHerScorePerDay) {
    g.g_称号関連obj.jkp = 125;
    judge();
    // The total is divided by the ten days set in the fixture: 125 / 10 = 12.5.
    EXPECT_EQ(g.g_称号関連obj.jkp, 12.5);
}

}  // namespace
