// How quick the game is in play. Each case gathers its own samples and gives their 50th and 99th
// percentiles and the slowest, in milliseconds, because a player notices the slow tap and not the mean.
// The aims: 1 ms for the rules of a command on day 1 as on day 200 (see long_stay.cpp); 16 ms at the 99th
// percentile and never 100 ms from a tap to its painted frame at twice the stage's size, first showings of
// pictures included; 10 ms for a save; and no growth of memory over 100 runs.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "base/text.h"
#include "desktop/painter.h"
#include "tools/bench/samples.h"
#include "tools/playtest/moves.h"

namespace {

using bench::Samples;

void refill(GameRoot& g) {
    g.体力 = g.最大体力;
    g.渇き = g.最大渇き;
    g.睡眠 = g.最大睡眠;
    g.衛生 = g.最大衛生;
    g.便意 = g.最大便意;
}

constexpr const char* command_bar = "win_main.mc_cmdbtn1.btn_1";
constexpr const char* flee = "win_main.mc_bat_cmdbtn.btn_2";

// Reads on, and flees from whatever she meets, until the command bar is back. False if it never is.
bool back_to_the_command_bar(playtest::Driver& driver) {
    for (int step = 0; step < 50; ++step) {
        playtest::read_messages(driver);
        if (driver.can_tap(command_bar)) return true;
        if (!driver.can_tap(flee)) return false;
        driver.tap(flee);
        driver.settle();
    }
    return false;
}

// From the tap on 探索 until the game waits for the player again, with no window to paint, on new runs.
// long_stay.cpp times the commands of a day on a run played for months.
void rules_of_a_command(benchmark::State& state) {
    Samples explore, page;
    for (auto _ : state) {
        for (int run = 0; run < 3; ++run) {
            playtest::Driver driver({.seed = static_cast<std::uint64_t>(run + 1)});
            playtest::reach_title(driver);
            playtest::start_run(driver);
            for (int command = 0; command < 200; ++command) {
                refill(driver.g);
                explore.time([&] {
                    driver.tap(command_bar);
                    driver.settle();
                });
                // The pages that follow are the rest of the command.
                while (driver.g.クリック有効 && driver.can_tap("win_main.mc_msg")) {
                    page.time([&] {
                        driver.tap("win_main.mc_msg");
                        driver.settle();
                    });
                }
                if (!back_to_the_command_bar(driver)) break;
            }
        }
    }
    explore.report(state, "command_");
    page.report(state, "page_");
}
BENCHMARK(rules_of_a_command)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the tap on "save and go on" until the game says that it is saved.
void save(benchmark::State& state) {
    Samples saves;
    for (auto _ : state) {
        playtest::Driver driver;
        playtest::reach_title(driver);
        playtest::start_run(driver);
        for (int round = 0; round < 100; ++round) {
            driver.tap("win_main.mc_cmdbtn1.btn_save");
            driver.settle();
            saves.time([&] {
                driver.tap("win_dialog.btn_1");
                driver.settle();
            });
            driver.tap("win_dialog.btn_decide");
            driver.settle();
        }
    }
    saves.report(state);
}
BENCHMARK(save)->Iterations(1)->Unit(benchmark::kMillisecond);

// Random taps on whatever can be tapped, as a restless player makes them, each timed to its frame painted
// at 2×, as the window paints it: only what changed, into the frame of the tap before. Then the frames
// that follow as time passes, each timed alone. The painter starts empty with each game, so the first
// showing of every picture is in the samples. The same screen painted once more, as a whole, shows what
// a whole repaint of it costs.
void tap_to_frame(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    Samples taps, frames, handlers, paints, repaints;
    int runs = 0;
    for (auto _ : state) {
        QImage image(static_cast<int>(stage::stage_width * scale),
                     static_cast<int>(stage::stage_height * scale), QImage::Format_RGB32);
        std::mt19937 choose(7);
        int left = std::getenv("TAPS") ? std::atoi(std::getenv("TAPS")) : 3000;
        while (left > 0) {
            playtest::Driver driver({.seed = static_cast<std::uint64_t>(++runs)});
            // As in the window, the painter shares the stage's text layout.
            desktop::Painter painter(dynamic_cast<desktop::TextLayout&>(driver.g.stage.measurer()),
                                     bundled::pictures());
            const auto paint = [&] { painter.update(image, scale, driver.g.stage); };
            playtest::reach_title(driver);
            playtest::start_run(driver);
            for (; left > 0; --left) {
                driver.settle();
                std::vector<std::string> targets = driver.targets();
                std::erase_if(targets, [](const std::string& path) {
                    return path.find("delete") != std::string::npos ||
                           path.find("btn_save") != std::string::npos;
                });
                if (targets.empty() || driver.shell.has_quit) break;
                refill(driver.g);
                const std::string& path = targets[choose() % targets.size()];
                taps.time([&] {
                    handlers.time([&] { driver.tap(path); });
                    paints.time(paint);
                });
                painter.forget();
                repaints.time(paint);
                for (int frame = 0; frame < 60 && driver.busy(); ++frame) {
                    frames.time([&] {
                        driver.wait(1000 / stage::frames_per_second);
                        paint();
                    });
                }
            }
        }
    }
    taps.report(state, "tap_");
    handlers.report(state, "tap_rules_");
    paints.report(state, "tap_paint_");
    repaints.report(state, "whole_again_");
    frames.report(state, "frame_");
    state.counters["runs"] = runs;
}
BENCHMARK(tap_to_frame)->ArgName("scale")->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory in all, and the part of it that is pages of files: the fonts and the program, which the
// kernel may drop and read again.
struct Resident {
    double all_mb = 0;
    double files_mb = 0;
};

Resident resident() {
    Resident resident;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) resident.all_mb = std::stod(line.substr(6)) / 1024;
        if (line.starts_with("RssFile:")) resident.files_mb = std::stod(line.substr(8)) / 1024;
    }
    return resident;
}

// What the allocator holds, in all its arenas (the server's threads have their own), less the chunks it
// keeps free: live data, whereas resident memory also counts what it has not given back.
double heap_in_use_mb() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* const stream = open_memstream(&text, &size);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string info(text, size);
    std::free(text);
    // The totals of all arenas come last.
    const auto total = [&](const std::string& kind) {
        const std::string tag = "<" + kind;
        const auto at = info.rfind(tag);
        const auto value = info.find("size=\"", at) + 6;
        return std::stod(info.substr(value, info.find('"', value) - value));
    };
    const double in_use = total("system type=\"current\"") - total("total type=\"fast\"") -
                          total("total type=\"rest\"") + total("total type=\"mmap\"");
    return in_use / (1024.0 * 1024.0);
}

// 100 runs (or $RUNS), one after another in one game, each explored for a while and then lost, painted at 1×.
// With CURVE set, it prints what it measured after each run. With HOLD set, it ends the process after the
// last run without freeing anything, so that what a heap profiler finds never freed is what the game held.
void memory_over_runs(benchmark::State& state) {
    std::vector<Resident> residents;
    std::vector<double> heap;
    for (auto _ : state) {
        QImage image(static_cast<int>(stage::stage_width), static_cast<int>(stage::stage_height),
                     QImage::Format_RGB32);
        playtest::Driver driver;
        desktop::Painter painter(dynamic_cast<desktop::TextLayout&>(driver.g.stage.measurer()),
                                 bundled::pictures());
        driver.shell.keeping([&painter] { painter.let_go(); });
        playtest::reach_title(driver);
        const int runs = std::getenv("RUNS") ? std::atoi(std::getenv("RUNS")) : 100;
        for (int run = 0; run < runs; ++run) {
            playtest::start_run(driver);
            for (int command = 0; command < 10 && driver.can_tap(command_bar); ++command) {
                refill(driver.g);
                driver.tap(command_bar);
                back_to_the_command_bar(driver);
                QPainter device(&image);
                painter.paint(device, driver.g.stage);
            }
            // Lost: then on through the end of the run to the title.
            driver.g.体力 = 0;
            driver.tap(command_bar);
            for (int step = 0; step < 500 && !driver.can_tap("win_title.mc_title.btn_start"); ++step) {
                driver.settle();
                std::vector<std::string> targets = driver.targets();
                const auto next = std::find_if(targets.begin(), targets.end(), [](const std::string& path) {
                    return path.find("decide") != std::string::npos ||
                           path.find("next") != std::string::npos || path.find("goto") != std::string::npos ||
                           path.find("btn_title") != std::string::npos ||
                           path.find("mc_msg") != std::string::npos || path.find("back") != std::string::npos;
                });
                if (next == targets.end()) {
                    state.SkipWithError(("stuck after a run ends, at " + base::join(targets, " ")).c_str());
                    return;
                }
                driver.tap(*next);
                QPainter device(&image);
                painter.paint(device, driver.g.stage);
            }
            // What the driver keeps for tests is not the game's.
            driver.transcript.clear();
            driver.network.sent.clear();
            residents.push_back(resident());
            heap.push_back(heap_in_use_mb());
            if (std::getenv("CURVE")) {
                std::fprintf(stderr,
                             "after run %d: resident %.2f MB, of it files %.2f; heap in use %.2f MB\n",
                             run + 1, residents.back().all_mb, residents.back().files_mb, heap.back());
            }
        }
        if (std::getenv("HOLD")) std::exit(0);
    }
    if (residents.empty()) return;
    // After the nth run, or the last if there were fewer.
    const auto after = [&](std::size_t run) { return std::min(run, residents.size()) - 1; };
    state.counters["runs"] = static_cast<double>(residents.size());
    for (const std::size_t run : {1, 10, 100}) {
        const std::string when = "after_" + std::to_string(run) + "_mb";
        state.counters["rss_" + when] = residents[after(run)].all_mb;
        state.counters["rss_files_" + when] = residents[after(run)].files_mb;
        state.counters["heap_" + when] = heap[after(run)];
    }
    state.counters["rss_at_the_end_mb"] = residents.back().all_mb;
    state.counters["heap_at_the_end_mb"] = heap.back();
}
BENCHMARK(memory_over_runs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
