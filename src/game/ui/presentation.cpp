/*
 * Plays presentations, which are named tables of timed steps, on timer slots called engines.
 * `play` stops what the engine was doing and hands the table to `start_step`, which runs one step
 * on a timer and calls itself for the next until the table ends and `finish` is called. The
 * presentation supplies actions that are matched to steps by id. The engine's timer id also tells
 * whether a presentation still owns the engine, so a new one can take over from inside an action.
 */
#include "game/ui/presentation.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/list.h"
#include "base/number.h"
#include "game/core/game_root.h"
#include "game/ui/day_banner.h"

namespace ui {
namespace {

// Each step as id, milliseconds between ticks, ticks (0: until its action ends it).
constexpr PresentationStep falling_asleep[] = {{"睡眠導入", 15, 0}};
constexpr PresentationStep waking[] = {{"起床", 15, 0}};
constexpr PresentationStep time_sand[] = {{"時の砂", 30, 0}};
constexpr PresentationStep leaving_by_boat[] = {{"船で脱出", 30, 0}};
constexpr PresentationStep rescued_at_sea[] = {{"船で脱出成功", 10, 0}};
constexpr PresentationStep quick_black[] = {{"急速暗転", 15, 0}};
constexpr PresentationStep opening[] = {{"op不動待ち", 1000, 1}, {"op_mes1", 50, 0},  {"op_mes2", 50, 0},
                                        {"op_mes3", 50, 0},      {"op待ち", 3000, 1}, {"op消し", 100, 0}};
constexpr PresentationStep ending[] = {{"ed不動待ち", 1000, 1}, {"ed_mes1", 200, 0}, {"ed_mes2", 200, 0},
                                       {"ed_mes3", 200, 0},     {"ed_mes4", 200, 0}, {"ed_mes5", 200, 0},
                                       {"ed_mes6", 200, 0}};
constexpr PresentationStep ending_fade[] = {{"ed消し", 100, 0}};
// The second step ticks once a second, five times, unless its action ends it sooner.
constexpr PresentationStep game_over[] = {{"go明転", 50, 0}, {"脱出失敗文字順次表示", 1000, 5}};
constexpr PresentationStep heart_cut_in[] = {
    {"cover濃度低下", 10, 0}, {"c2表示", 10, 0}, {"c2移動", 15, 0}, {"c1移動", 15, 0}};
constexpr PresentationStep event_picture[] = {{"ev表示まで", 50, 0}, {"mc_msg表示まで", 1000, 1}};
constexpr PresentationStep small_window[] = {{"窓アニメ表示中", 2000, 1}};
constexpr PresentationStep large_window[] = {{"窓アニメ大表示中", 2000, 1}};

// Every banner begins with the day and the weather.
constexpr std::array<PresentationStep, 7> day_and_weather{{{"日数変更黒帯表示", 5, 0},
                                                           {"日付表示", 20, 0},
                                                           {"", 500, 1},
                                                           {"日付非表示", 20, 0},
                                                           {"天気表示", 20, 0},
                                                           {"", 500, 1},
                                                           {"天気非表示", 20, 0}}};

// Puts the seven common steps before the given ones at compile time, so `band_out` makes a table
// of 8 steps and `rank_and_band_out` one of 13.
template <std::size_t count>
constexpr std::array<PresentationStep, day_and_weather.size() + count> banner(
    const PresentationStep (&rest)[count]) {
    std::array<PresentationStep, day_and_weather.size() + count> steps{};
    std::copy(day_and_weather.begin(), day_and_weather.end(), steps.begin());
    std::copy(std::begin(rest), std::end(rest), steps.begin() + day_and_weather.size());
    return steps;
}

constexpr PresentationStep band_out[] = {{"日数変更黒帯非表示", 5, 0}};
constexpr PresentationStep rank_and_band_out[] = {{"順位表示", 5, 0},   {"", 4000, 1},
                                                  {"補足表示", 10, 1},  {"", 6000, 1},
                                                  {"順位非表示", 5, 0}, {"日数変更黒帯非表示", 5, 0}};
constexpr PresentationStep count_rank_and_band_out[] = {
    {"参加総数表示", 6, 0}, {"", 5000, 1}, {"順位表示2", 5, 1},  {"", 4000, 1},
    {"補足表示", 10, 1},    {"", 6000, 1}, {"順位非表示", 5, 0}, {"日数変更黒帯非表示", 5, 0}};

constexpr auto day_change = banner(band_out);
constexpr auto day_change_with_rank = banner(rank_and_band_out);
constexpr auto first_day_change = banner(count_rank_and_band_out);

constexpr StepTable tables[] = {
    {"睡眠導入", falling_asleep},
    {"起床", waking},
    {"時の砂", time_sand},
    {"船で脱出", leaving_by_boat},
    {"船で脱出成功", rescued_at_sea},
    {"急速暗転", quick_black},
    {"op", opening},
    {"ed", ending},
    {"ed消し", ending_fade},
    {"gameover", game_over},
    {"こころのちから", heart_cut_in},
    {"evcg", event_picture},
    {"sアニメ", small_window},
    {"lアニメ", large_window},
    {"日数変更", day_change},
    {"日数変更2", day_change_with_rank},
    {"日数変更3", first_day_change},
};

// Shared by the timer callbacks of a step, which keeps the actions alive for as long as a step may
// call them. The table can be a reference because it lies in the constant `tables`.
struct Playing {
    Presentation presentation;
    const StepTable& table;
};

// A step with an empty id is a pure pause and gets no action. The pointer leads into
// `presentation.actions`, so it holds only while that presentation lives; of two actions with one
// id, the first is taken.
const StepAction* action_of(const Presentation& presentation, std::string_view id) {
    for (const auto& [step_id, action] : presentation.actions) {
        if (step_id == id && !id.empty()) return &action;
    }
    return nullptr;
}

void start_step(platform::Timers& timers, platform::TimerId& engine, std::shared_ptr<const Playing> playing,
                int index) {
    const Presentation& presentation = playing->presentation;
    // Past the last step the engine has already been stopped, so `finish` is free to start another
    // presentation on it.
    if (index == base::count(playing->table.steps)) {
        if (presentation.finish) presentation.finish();
        return;
    }
    if (presentation.on_step) presentation.on_step(index);
    // A step with 0 ticks ends only when its action's `tick` returns true, so it needs such an
    // action. A step with a tick count also ends by itself: an empty id with 500 and 1 is a pause
    // of half a second.
    const PresentationStep& step = playing->table.steps[index];
    const StepAction* action = action_of(presentation, step.id);

    // An action that has started something else on this engine has ended this presentation.
    const auto running = std::make_shared<platform::TimerId>();
    // The timer's id is known only after `start` has returned, but the callbacks are built before
    // that. They therefore share `running`, which is filled in afterwards. Capturing `playing`
    // here is what keeps `action` valid in both callbacks.
    const auto next = [&timers, &engine, playing, index, running] {
        if (engine != *running) return;
        timers.stop(engine);
        start_step(timers, engine, playing, index + 1);
    };
    *running = engine = timers.start({
        .interval_ms = step.t,
        .repeats = step.n,
        .on_tick =
            [action, next] {
                // Ending a step this way goes straight to the next one, without calling
                // `complete`.
                if (action != nullptr && action->tick && action->tick()) next();
            },
        .on_complete =
            [action, next] {
                if (action != nullptr && action->complete) action->complete();
                next();
            },
    });
}

}  // namespace

// Names must match exactly, and an unknown one throws.
const StepTable& g_演出obj(std::string_view name) {
    for (const StepTable& table : tables) {
        if (table.name == name) return table;
    }
    throw std::out_of_range("no presentation table '" + std::string(name) + "'");
}

void play(GameRoot& g, platform::TimerId& engine, Presentation presentation) {
    // The presentation that is cut off here never gets its `finish` call.
    g.platform.timers.stop(engine);
    // Looked up before the move below, which takes the name away along with the presentation.
    const StepTable& table = g_演出obj(presentation.table);
    start_step(g.platform.timers, engine,
               std::make_shared<const Playing>(Playing{std::move(presentation), table}), 0);
}

// This function and the two after it differ only in their engine. Presentations on different
// engines run side by side, while a second one on the same engine replaces the first.
void 共通演出h(GameRoot& g, Presentation presentation) {
    play(g, g.h_time, std::move(presentation));
}

void 共通演出a(GameRoot& g, Presentation presentation) {
    play(g, g.a_time, std::move(presentation));
}

void 共通演出2(GameRoot& g, Presentation presentation) {
    play(g, g.dam_time, std::move(presentation));
}

// `dam_time` is not in the list, so a presentation started by `共通演出2` plays on. No `finish` is
// called for those that are stopped, so a caller that relies on it has to do that work itself.
void stop_presentations(GameRoot& g) {
    for (platform::TimerId* engine : {&g.t_time, &g.h_time, &g.a_time, &g.evcg_time}) {
        g.platform.timers.stop(*engine);
    }
    remove_day_banner(g);
}

// The element is held by reference and must outlive the step. `then` runs once, in the tick that
// completes the fade and before the next step starts.
StepAction fading(stage::Element& element, double change, std::function<void()> then) {
    return {.tick = [&element, change, then = std::move(then)] {
        if (!fade(element, change)) return false;
        if (then) then();
        return true;
    }};
}

// Changes alpha by one tick's worth and returns whether the end is reached, 1 for a positive
// change and 0 otherwise. A change smaller than half a hundredth is lost in the rounding: 0.5 +
// 0.004 becomes 50.4, then 50, and so 0.5 again, and the fade would never end.
bool fade(stage::Element& element, double change) {
    // Kept to hundredths, so that ten steps of 0.1 arrive in ten ticks.
    element.set_alpha(base::round_half_up((element.alpha() + change) * 100) / 100);
    return change > 0 ? element.alpha() >= 1 : element.alpha() <= 0;
}

}  // namespace ui
