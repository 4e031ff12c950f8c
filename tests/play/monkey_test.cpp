/*
 * Plays the game by seeded random taps and by replay scripts, and judges the outcome largely by
 * the text written to a stream. A separate fixture then plants faults in a healthy game and
 * expects fault_in to report them. Those checks share one running game, so a planted fault has to
 * be undone before a later check can prove anything of its own.
 */
#include "tools/playtest/monkey.h"

#include <gtest/gtest.h>
#include <sstream>

#include "game/saves/save_record.h"
#include "tests/support/fixture.h"
#include "tools/playtest/script.h"

namespace {

std::string last_line(const std::string& text) {
    // Trailing newlines are skipped first. For "a\nb\n", end is 2 and the newline before it is at
    // 1, so one character from 2 is taken: "b". With no earlier newline rfind gives npos, which
    // wraps round to a start of 0 and a length of end + 1.
    const auto end = text.find_last_not_of('\n');
    return text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
}

// A short share of the long runs, with saves, quits and hostile names: no failure, and a run that ends. A
// run seldom ends within a thousand random taps, so this is one seed played long rather than a few short.
TEST(Monkey, PlaysASeedLongWithoutBreakingTheGame) {
    std::ostringstream out;
    const playtest::MonkeyTally tally =
        playtest::run_monkey({.first_seed = 1, .last_seed = 1, .taps = 4000}, out);
    EXPECT_EQ(tally.failures, 0) << out.str();
    EXPECT_EQ(tally.taps, 4000);
    EXPECT_GT(tally.runs_ended, 0);
    EXPECT_GT(tally.furthest_day, 1);
    EXPECT_EQ(last_line(out.str()),
              "taps 4000, runs ended " + std::to_string(tally.runs_ended) + ", failures 0");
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

class MonkeyChecks : public RunTest {};

TEST_F(MonkeyChecks, FindWhatIsWrongWithWhatTheGameShowsAndHolds) {
    EXPECT_EQ(playtest::fault_in(*this), std::nullopt);

    stage::Element& message = element("win_main.mc_msg.tf_msg");
    for (const char* shown : {"体力 nan", "*kb", "@", "t500", "あと inf 日"}) {
        message.set_text(shown);
        EXPECT_NE(playtest::fault_in(*this), std::nullopt) << shown;
    }
    // Near misses of the faults above: "finance" holds the letters nan, and two others begin with
    // t or * without being faults.
    for (const char* shown : {"バナナを食べた。", "tの字", "*は星のしるし", "finance"}) {
        message.set_text(shown);
        EXPECT_EQ(playtest::fault_in(*this), std::nullopt) << shown;
    }
    message.set_text("*kb");
    EXPECT_EQ(playtest::fault_in(*this, {"*kb"}), std::nullopt) << "a typed name is not the game's own";
    // Left in place, "*kb" would be a fault in the later checks, which pass no typed names.
    message.set_text("");

    stage::Element& scene = element("win_main.mc_bkg");
    stage::Element& sky = element("win_main.mc_bkg.mc1.sky");
    // The tint and the sky are each checked against the hour. At 23 the dimmed scene is right but
    // the day sky is not; with the night sky both agree, until the tint is cleared. At 12 the
    // bright scene is right again and only the night sky is wrong.
    scene.set_tint(stage::Tint::brightness(0.62));
    EXPECT_NE(playtest::fault_in(*this), std::nullopt) << "a dimmed scene at noon";
    g.時間 = 23;
    EXPECT_NE(playtest::fault_in(*this), std::nullopt) << "the sun before midnight";
    sky.go_to("night");
    EXPECT_EQ(playtest::fault_in(*this), std::nullopt);
    scene.set_tint({});
    EXPECT_NE(playtest::fault_in(*this), std::nullopt) << "a bright scene before midnight";
    g.時間 = 12;
    EXPECT_NE(playtest::fault_in(*this), std::nullopt) << "the moon at noon";
    sky.go_to("day");

    stage::Element& stamina = element("win_main.mc_mainstat.tf_hp");
    const std::string stamina_shown = stamina.text();
    stamina.set_text("-6");
    EXPECT_NE(playtest::fault_in(*this), std::nullopt) << "a gauge below nought";
    stamina.set_text(stamina_shown);

    for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
             {"持ち物.3", "-1"}, {"装備.weapon", "40"}, {"現在地x", "9"}}) {
        const std::string was = saves::field_as_json(g, field);
        saves::set_field_from_json(g, field, value);
        EXPECT_NE(playtest::fault_in(*this), std::nullopt) << field;
        // Without this, the old fault would satisfy the next round's check by itself.
        saves::set_field_from_json(g, field, was);
    }
    EXPECT_EQ(playtest::fault_in(*this), std::nullopt);
}

}  // namespace
