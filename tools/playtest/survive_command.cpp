/*
 * Registers a subcommand whose options fill one shared block of arguments, which its callback
 * checks and turns into a single call that plays the seeds.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/number.h"
#include "tools/playtest/survive.h"

namespace playtest {
namespace {

constexpr ClubId easiest_club = 1;
constexpr ClubId hardest_club = 10;

struct SurviveArguments {
    std::string seeds = "1..20";
    // Zero stands for no club given; the range check on --club sees only a value that was typed.
    int club = 0;
    SurvivalOptions options;
    bool trace = false;
};

void run(const SurviveArguments& arguments) {
    const auto dots = arguments.seeds.find("..");
    const auto first = base::parse_int(arguments.seeds.substr(0, dots));
    // Without "..", the first substr took the whole text, so "7" plays seed 7 alone; "3..5" gives
    // 3 and 5.
    const auto last = dots == std::string::npos ? first : base::parse_int(arguments.seeds.substr(dots + 2));
    // Negative seeds must stop here, since the unsigned casts below would turn them into huge
    // ones.
    if (!first || !last || *first < 0 || *last < *first) throw std::runtime_error("--seeds takes A..B");
    std::vector<ClubId> clubs = {easiest_club, hardest_club};
    if (arguments.club != 0) clubs = {static_cast<ClubId>(arguments.club)};
    SurvivalOptions options = arguments.options;
    // The trace goes to the error stream, apart from the results on standard output.
    if (arguments.trace) options.trace = &std::cerr;
    survive(static_cast<std::uint64_t>(*first), static_cast<std::uint64_t>(*last), clubs, options, std::cout);
}

}  // namespace

void add_survive_command(CLI::App& cli) {
    // Parsing writes to these fields after this function has returned, so the callback's copy of
    // the pointer keeps them alive.
    auto arguments = std::make_shared<SurviveArguments>();
    CLI::App* const command =
        cli.add_subcommand("survive", "Play seeds as a sensible player, and count the days");
    command->add_option("--seeds", arguments->seeds, "The seeds, as A..B");
    command->add_option("--club", arguments->club, "Only this club (1 to 10)")->check(CLI::Range(1, 10));
    command->add_option("--days", arguments->options.day_limit, "Stop a run after this day");
    command->add_flag("--trace", arguments->trace, "Print the gauges at every turn");
    command->add_flag("--replays", arguments->options.keep_replays, "Write every run's taps as a script");
    command->add_flag("--sizes", arguments->options.sizes,
                      "Print the bytes of each run's diary, diagnostic history and problem report");
    command->callback([arguments] { run(*arguments); });
}

}  // namespace playtest
