// The survival player on one fixed seed: if the game can no longer be played by taps for a few days, or the
// player loses its way on a screen, this fails.

#include <gtest/gtest.h>

#include "tools/playtest/survive.h"

namespace {

TEST(Survive, AHeroineOfTheEasiestClubLivesAWeekOnAFixedSeed) {
    playtest::Driver driver({.seed = 2});  // one that no tidal wave reaches in the first week
    const playtest::SurvivalRun run = playtest::play_to_the_end(driver, 1, {.day_limit = 7});
    EXPECT_EQ(run.ending, "打ち切り") << "day " << run.days << ": " << run.cause << " " << run.result;
    EXPECT_GE(run.days, 7);
}

TEST(Survive, ADeathIsReadFromTheDiaryCover) {
    playtest::Driver driver({.seed = 3});  // one on which the hardest club dies within the month
    const playtest::SurvivalRun run = playtest::play_to_the_end(driver, 10, {.day_limit = 30});
    ASSERT_EQ(run.ending, "死亡");
    EXPECT_NE(run.result.find(std::to_string(run.days) + "日目"), std::string::npos) << run.result;
    EXPECT_FALSE(run.cause.empty());
}

}  // namespace
