// A sensible player for measuring how long a heroine lasts. It plays by taps alone, through the same hit
// testing as a finger, and decides only from what the screen shows: the gauges, the clock, the day, the
// captions of buttons and list rows, and the messages it has read.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/playtest/driver.h"

namespace playtest {

struct SurvivalRun {
    std::uint64_t seed = 0;
    ClubId club = 1;
    int days = 0;  // the last day shown on the strip
    std::string
        ending;  // "脱出", "死亡", "打ち切り" at the limit, "行き詰まり" when stuck, "故障" on an error
    std::string cause;   // for a death: the illness, the fight or the gauge that ran out, as last seen
    std::string result;  // the line on the diary's cover
    std::vector<std::string> last_messages;
    int stamina = 0;  // her maxima at the end, as the result sends them
    int strength = 0;
    int agility = 0;
    // What the run sends the server, in bytes: its diary and diagnostic history as its result carried
    // them (for a run cut off at the limit, as a result would carry them were it to end there with a
    // score high enough to send the history), and a problem report of its state at the end.
    std::size_t diary_bytes = 0;
    std::size_t history_bytes = 0;
    std::size_t report_bytes = 0;
    bool diary_refused = false;  // the server would refuse it
    std::string replay;          // for a dead end or a fault: a script of every tap, to play the run again
};

struct SurvivalOptions {
    int day_limit = 200;
    int tap_limit = 400'000;
    bool keep_replays = false;      // for every run, not only for those that went wrong
    bool sets_out = true;           // false: she never builds a raft or sets out, for a long stay
    std::ostream* trace = nullptr;  // a line a turn, when given
    bool sizes = false;             // print what each run's diary, history and report weigh
};

// Plays one run from the title to its end, or until the limit of days or taps.
SurvivalRun play_to_the_end(Driver& driver, ClubId club, const SurvivalOptions& options = {});

// Plays every seed from `first` to `last` for each club and prints a line a run and a table by club.
void survive(std::uint64_t first, std::uint64_t last, const std::vector<ClubId>& clubs,
             const SurvivalOptions& options, std::ostream& out);

}  // namespace playtest

namespace CLI {
class App;
}

namespace playtest {

// `survive --seeds A..B [--club N]`: with no club, the easiest and the hardest.
void add_survive_command(CLI::App& cli);

}  // namespace playtest
