/*
 * Registers the subcommand with the parser and ties its options to the random tester. Parsing
 * fills the option variables first; the callback then turns the seed text into a range, plays it
 * and makes a failure count above zero the exit status.
 */
#include "tools/playtest/monkey_command.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "base/number.h"
#include "tools/playtest/monkey.h"

namespace playtest {
namespace {

// "3..40", or one seed alone.
void read_seeds(const std::string& text, MonkeyOptions& options) {
    const auto dots = text.find("..");
    const auto first = base::parse_int(text.substr(0, dots));
    // Without dots the first part is the whole text, so "7" plays seed 7 alone, while "3..40"
    // gives 3 and 40.
    const auto last = dots == std::string::npos ? first : base::parse_int(text.substr(dots + 2));
    if (!first || !last || *first < 0 || *last < *first) throw CLI::ValidationError("--seeds", "give A..B");
    options.first_seed = static_cast<std::uint64_t>(*first);
    options.last_seed = static_cast<std::uint64_t>(*last);
}

}  // namespace

void add_monkey_command(CLI::App& cli) {
    // Static because the parser writes to these and runs the callback after this function has
    // returned.
    static MonkeyOptions options;
    static std::string seeds = "1";
    CLI::App* const command = cli.add_subcommand(
        "monkey",
        "Tap at random on what can be tapped, and report what breaks, with a script that replays it");
    command->add_option("--seeds", seeds, "The seeds to play, A..B");
    command->add_option("--taps", options.taps, "Taps for each seed");
    command->callback([] {
        read_seeds(seeds, options);
        if (run_monkey(options, std::cout).failures > 0) throw CLI::RuntimeError(1);
    });
}

}  // namespace playtest
