// A tester that plays at random, by taps alone, and reports every way in which playing broke the game:
// a crash, a missing element, a screen with nothing to tap, a command page or "nan" shown as text, a
// negative count or a dangling index, or a save that does not come back as it was. Each failure names
// its seed and gives a script that replays it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct MonkeyOptions {
    std::uint64_t first_seed = 1;
    std::uint64_t last_seed = 1;
    long taps = 1000;  // for each seed
};

struct MonkeyTally {
    long taps = 0;
    long runs_ended = 0;
    long failures = 0;
    int furthest_day = 0;
};

class Driver;

// What is wrong with what the game shows and holds now, if anything. Text that the player typed is
// passed over, so that a name is never taken for the game's own words.
std::optional<std::string> fault_in(Driver& game, const std::vector<std::string>& typed = {});

// Plays each seed in turn and prints each failure as it is found, then the tally on the last line.
MonkeyTally run_monkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace playtest
