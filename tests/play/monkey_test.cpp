#include "playtest/monkey.h"

#include <gtest/gtest.h>
#include <sstream>

#include "playtest/script.h"

namespace {

std::string last_line(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    return text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
}

// A short share of the long runs: every club, saves, quits and hostile names, and no failure.
TEST(Monkey, PlaysAFewSeedsWithoutBreakingTheGame) {
    std::ostringstream out;
    const playtest::MonkeyTally tally =
        playtest::run_monkey({.first_seed = 1, .last_seed = 3, .taps = 400}, out);
    EXPECT_EQ(tally.failures, 0) << out.str();
    EXPECT_EQ(tally.taps, 1200);
    EXPECT_GT(tally.runs_ended, 0);
    EXPECT_EQ(last_line(out.str()),
              "taps 1200, runs ended " + std::to_string(tally.runs_ended) + ", failures 0");
}

TEST(Monkey, OneSeedPlaysOneGame) {
    std::ostringstream first, second;
    playtest::run_monkey({.first_seed = 7, .last_seed = 7, .taps = 150}, first);
    playtest::run_monkey({.first_seed = 7, .last_seed = 7, .taps = 150}, second);
    EXPECT_EQ(first.str(), second.str());
}

// Replay scripts quit and launch again on the same data, and the saved run is still there.
TEST(Monkey, ScriptsRestartOnTheSameData) {
    std::istringstream script(
        "title\nstart 1\ntap win_main.mc_cmdbtn1.btn_save\nsettle\ntap win_dialog.btn_1\nsettle\n"
        "tap win_dialog.btn_decide\nsettle\nrestart\nsettle\nget savedataexist\n");
    std::ostringstream out;
    playtest::run_script(playtest::Options{.seed = 2}, script, out);
    EXPECT_EQ(last_line(out.str()), "true");

    std::istringstream without_a_game_of_its_own("restart\n");
    playtest::Driver driver;
    EXPECT_ANY_THROW(playtest::run_script(driver, without_a_game_of_its_own, out));
}

}  // namespace
