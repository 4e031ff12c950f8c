// How quick the rules are after a long stay on the island. The survive player plays a seed that lives long
// until the given day, by taps, so that the lists, logs, map, records and belongings are the ones that a
// long stay builds up; she saves and quits, and the game is started again on that save. Then the commands
// of a day are timed on it, with no window to paint: exploring, each step of a journey, opening a recipe
// list and the list of food, lying down to sleep, and saving. The same commands on a new run give the
// day-1 figures beside them. The aim is 1 ms a command at the 99th percentile, and 10 ms a save.
// The seed is the first from `first_seed` on that the survive player keeps alive to that day in the easiest
// club, able to save: she never sets out to escape, but a change to the content or to the player moves which
// runs live that long. With STAY_DIR set, the data folder of the saved stay is copied there.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/text.h"
#include "game/saves/save_record.h"
#include "game/saves/save_slot.h"
#include "tools/bench/samples.h"
#include "tools/playtest/doubles.h"
#include "tools/playtest/moves.h"
#include "tools/playtest/survive.h"

namespace {

constexpr std::uint64_t first_seed = 111;
constexpr int seeds_to_try = 60;
constexpr int days_to_play = 199;
constexpr ClubId easiest_club = 1;
constexpr int reading_ms = 1000;  // a dialog's message, read

constexpr const char* bar = "win_main.mc_cmdbtn1.";
constexpr const char* other_bar = "win_main.mc_cmdbtn2.";
constexpr const char* flee = "win_main.mc_bat_cmdbtn.btn_2";

using bench::Samples;

bool tap_on(playtest::Driver& driver, const std::string& path) {
    if (!driver.can_tap(path)) return false;
    driver.tap(path);
    driver.settle();
    return true;
}

// Turns pages, answers dialogs, flees and closes windows until the command bar is back.
void come_back(playtest::Driver& driver) {
    const auto tap = [&](const std::string& path) { return tap_on(driver, path); };
    for (int guard = 0; guard < 300; ++guard) {
        driver.settle();
        driver.transcript.clear();
        if (driver.can_tap(base::cat(bar, "btn_1"))) return;
        if (driver.g.クリック有効 && (tap("win_main.btn_msg_next") || tap("win_main.mc_msg"))) continue;
        if (tap(flee)) continue;
        if (tap("win_dialog.btn_decide") || tap("win_dialog.btn_1") || tap("win_dialog.btn_tapable"))
            continue;
        if (tap("win_main.mc_common.btn_back") || tap("win_main.mc_common.btn_back2") ||
            tap("win_main.btn_cancel") || tap("win_main.mc_map.btn_back") ||
            tap(base::cat(other_bar, "btn_7")))
            continue;
        const std::vector<std::string> targets = driver.targets();
        const auto cancel = std::ranges::find_if(
            targets, [](const std::string& target) { return target.ends_with(".btn_cancel"); });
        if (cancel == targets.end())
            throw std::runtime_error("no way back to the command bar from " + base::join(targets, " "));
        tap(*cancel);
    }
    throw std::runtime_error("no way back to the command bar");
}

// A game on the data folder of `scratch`, at its command bar: a new run, or the one saved there.
class Stay {
public:
    // A new run when `days` is 0; otherwise the survive player's run of `seed`, played to `days`, saved and
    // resumed in a game started again.
    Stay(std::uint64_t seed, int days) {
        const playtest::Options options{.seed = seed, .data_dir = scratch_.path().string()};
        if (days == 0) {
            driver_ = std::make_unique<playtest::Driver>(options);
            playtest::reach_title(*driver_);
            playtest::start_run(*driver_, easiest_club);
            return;
        }
        {
            playtest::Driver player(options);
            const playtest::SurvivalRun run =
                playtest::play_to_the_end(player, easiest_club, {.day_limit = days, .sets_out = false});
            if (run.ending != "打ち切り")
                throw std::runtime_error(base::cat("the run ended on day ", run.days, ": ", run.ending));
            if (run.days < days)  // the player ran out of taps first
                throw std::runtime_error(base::cat("the player stopped on day ", run.days));
            played_to_ = run.days;
            come_back(player);
            if (!tap_on(player, base::cat(bar, "btn_save")) ||
                !tap_on(player, "win_dialog.btn_2"))  // and quit
                throw std::runtime_error("cannot save");
            tap_on(player, "win_dialog.btn_decide");
        }
        // The saved stay, for the web build's bench to put into a page.
        if (const char* keep = std::getenv("STAY_DIR")) {
            std::filesystem::copy(
                scratch_.path(), keep,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        driver_ = std::make_unique<playtest::Driver>(options);
        playtest::reach_title(*driver_);
        tap_on(*driver_, "win_title.mc_title.btn_start");
        come_back(*driver_);
    }

    playtest::Driver& driver() { return *driver_; }
    GameRoot& g() { return driver_->g; }
    int played_to() const { return played_to_; }

    bool can(const std::string& path) { return driver_->can_tap(path); }
    bool tap(const std::string& path) { return tap_on(*driver_, path); }
    void back_to_the_bar() { come_back(*driver_); }
    bool at_bar() { return can(base::cat(bar, "btn_1")); }

    // Full gauges, so that the same commands can go on as long as they are timed.
    void refill() {
        GameRoot& game = g();
        game.体力 = game.最大体力;
        game.渇き = game.最大渇き;
        game.睡眠 = game.最大睡眠;
        game.衛生 = game.最大衛生;
        game.便意 = game.最大便意;
    }

private:
    playtest::ScratchFolder scratch_;
    std::unique_ptr<playtest::Driver> driver_;
    int played_to_ = 1;
};

// A new run when `days` is 0; otherwise the stay of the first seed that lives to `days`. The seed found is
// kept for the next benchmark.
std::unique_ptr<Stay> long_stay(int days, std::uint64_t& used) {
    static std::uint64_t seed = first_seed;
    if (days == 0) return std::make_unique<Stay>(seed, 0);
    for (int tries = 0; tries < seeds_to_try; ++tries, ++seed) {
        try {
            used = seed;
            return std::make_unique<Stay>(seed, days);
        } catch (const std::runtime_error& why) {
            std::fprintf(stderr, "seed %llu does not do: %s\n", static_cast<unsigned long long>(seed),
                         why.what());
        }
    }
    throw std::runtime_error(base::cat("no seed of ", seeds_to_try, " lives to day ", days));
}

// Each timed from the tap until the game waits for the player again.
struct Commands {
    Samples explore, page, open_map, journey, recipe_list, food_list, sleep, save;
    int slept = 0, last_day = 0;  // nights that passed while lying down

    void report(benchmark::State& state) {
        explore.report(state, "explore_");
        page.report(state, "page_");
        open_map.report(state, "map_");
        journey.report(state, "journey_");
        recipe_list.report(state, "recipes_");
        food_list.report(state, "food_");
        sleep.report(state, "sleep_");
        save.report(state, "save_");
    }
};

void timed_tap(Stay& stay, Samples& samples, const std::string& path) {
    if (!stay.can(path)) return;
    samples.time([&] {
        stay.driver().tap(path);
        stay.driver().settle();
    });
}

bool travelling(Stay& stay) {
    return stay.driver().element(base::cat(bar, "btn_1")).label() == "進む";
}

// A tap on 探索, or on 進む along a journey.
void explore(Stay& stay, Commands& commands) {
    timed_tap(stay, travelling(stay) ? commands.journey : commands.explore, base::cat(bar, "btn_1"));
    // The pages that follow are the rest of the command.
    while (stay.g().クリック有効 && stay.can("win_main.mc_msg"))
        timed_tap(stay, commands.page, "win_main.mc_msg");
}

// Onwards to the first cell of the map that can be reached.
void travel(Stay& stay, Commands& commands, int journey) {
    if (!stay.can(base::cat(other_bar, "btn_3")) && !stay.tap(base::cat(bar, "btn_4"))) return;
    timed_tap(stay, commands.open_map, base::cat(other_bar, "btn_3"));
    std::vector<std::string> cells;
    for (int column = 1; column <= 7; ++column) {
        for (int row = 1; row <= 7; ++row) {
            const std::string cell = base::cat("win_main.mc_map.mc", column, row);
            if (stay.driver().on_screen(cell + ".mc_lit") && stay.can(cell)) cells.push_back(cell);
        }
    }
    if (cells.empty()) return;
    timed_tap(stay, commands.journey, cells[static_cast<std::size_t>(journey) % cells.size()]);
    while (stay.can("win_dialog.btn_decide")) timed_tap(stay, commands.journey, "win_dialog.btn_decide");
}

void open_lists(Stay& stay, Commands& commands, int category) {
    if (stay.tap(base::cat(bar, "btn_5")) && stay.driver().on_screen("win_main.mc_make"))
        timed_tap(stay, commands.recipe_list, base::cat("win_main.mc_make.btn_", category));
    stay.back_to_the_bar();
    if (stay.tap(base::cat(bar, "btn_3"))) timed_tap(stay, commands.food_list, "win_main.mc_eat.btn_2");
}

// Sleepy, so that the rest window offers sleep, she lies down, in the first place that a list offers if
// one does, and sleeps; each tap is timed, up to the command bar.
void lie_down(Stay& stay, Commands& commands) {
    stay.g().睡眠 = stay.g().最大睡眠 / 5.0;
    if (!stay.tap(base::cat(bar, "btn_2"))) return;
    timed_tap(stay, commands.sleep, "win_main.mc_rest.mc_sleep.btn_decide");
    // The night passes as its pages are read.
    for (int page = 0; page < 50 && stay.g().クリック有効; ++page) {
        if (stay.can("win_main.btn_msg_next")) {
            timed_tap(stay, commands.sleep, "win_main.btn_msg_next");
        } else if (stay.can("win_main.mc_msg")) {
            timed_tap(stay, commands.sleep, "win_main.mc_msg");
        } else {
            break;
        }
    }
    for (int row = 1; row <= 6; ++row) {
        const std::string choice = base::cat("win_main.mc_list.li_", row, ".btn_decide");
        if (!stay.can(choice)) continue;
        timed_tap(stay, commands.sleep, choice);
        timed_tap(stay, commands.sleep, "win_main.mc_eat_subwin.btn_decide");
        break;
    }
    commands.slept += stay.g().日数 > commands.last_day ? 1 : 0;
    commands.last_day = stay.g().日数;
}

// She reads that the save is done before she goes on, as the game copies its log meanwhile.
void save(Stay& stay, Commands& commands) {
    if (!stay.tap(base::cat(bar, "btn_save"))) return;
    timed_tap(stay, commands.save, "win_dialog.btn_1");  // and go on
    stay.driver().wait(reading_ms);
}

void commands_of_a_stay(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    Commands commands;
    int day = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const std::unique_ptr<Stay> kept = long_stay(days, seed);
        Stay& stay = *kept;
        day = stay.g().日数;
        const auto again = [&](int times, const auto& command) {
            for (int time = 0; time < times; ++time) {
                stay.refill();
                command(time);
                stay.back_to_the_bar();
                // A journey goes on to its end.
                while (travelling(stay)) {
                    stay.refill();
                    explore(stay, commands);
                    stay.back_to_the_bar();
                }
            }
        };
        again(200, [&](int) { explore(stay, commands); });
        again(20, [&](int time) { travel(stay, commands, time); });
        again(60, [&](int time) { open_lists(stay, commands, time % 6 + 1); });
        again(20, [&](int) { lie_down(stay, commands); });
        again(50, [&](int) { save(stay, commands); });
    }
    state.counters["from_day"] = day;
    state.counters["seed"] = static_cast<double>(seed);
    state.counters["nights"] = commands.slept;
    commands.report(state);
}
BENCHMARK(commands_of_a_stay)
    ->ArgName("played_days")
    ->Arg(0)
    ->Arg(days_to_play)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A save apart from its dialogs, on the same stays: building the record alone, and the whole write, which
// adds the statement and its commit to the database, synced. A second passes after each write, in which the
// game copies its log into the database file. Then saves by taps, each from the tap on "save and go on"
// until it is durable: the handler of the tap writes the save and the commit is synced before it returns,
// as the web build's bench_web times the page's save, up to its storage's commit.
void save_of_a_stay(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    Samples record, write, tapped;
    std::size_t bytes = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const std::unique_ptr<Stay> kept = long_stay(days, seed);
        Stay& stay = *kept;
        for (int time = 0; time < 200; ++time) {
            record.time([&] { bytes = saves::セーブデータ生成(stay.g()).size(); });
            bool written = false;
            write.time([&] {
                saves::write_save(stay.g(), saves::SaveStatus::clean, [&](bool ok) { written = ok; });
            });
            stay.driver().wait(reading_ms);
            if (!written) throw std::runtime_error("the save was not written");
        }
        for (int time = 0; time < 50; ++time) {
            if (!stay.tap(base::cat(bar, "btn_save"))) throw std::runtime_error("cannot save");
            tapped.time([&] { stay.driver().tap("win_dialog.btn_1"); });  // and go on
            stay.back_to_the_bar();
            stay.driver().wait(reading_ms);
        }
    }
    state.counters["seed"] = static_cast<double>(seed);
    state.counters["record_kb"] = static_cast<double>(bytes) / 1024;
    record.report(state, "record_");
    write.report(state, "write_");
    tapped.report(state, "tapped_");
}
BENCHMARK(save_of_a_stay)
    ->ArgName("played_days")
    ->Arg(0)
    ->Arg(days_to_play)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
