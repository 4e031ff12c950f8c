#include "game/ui/presentation.h"

#include <memory>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "game/core/game_root.h"
#include "game/ui/day_banner.h"

namespace ui {
namespace {

using Playing = std::shared_ptr<const Presentation>;

void start_step(platform::Timers& timers, platform::TimerId& engine, Playing playing, int index) {
    if (index == base::count(playing->steps)) {
        if (playing->finish) playing->finish();
        return;
    }
    if (playing->on_step) playing->on_step(index);
    const PresentationStep& step = playing->steps[index];
    const auto tick = [&timers, &engine, &step, playing, index] {
        if (!step.tick()) return;
        timers.stop(engine);
        start_step(timers, engine, playing, index + 1);
    };
    engine = timers.start({.interval_ms = step.interval_ms, .repeats = 0, .on_tick = tick});
}

}  // namespace

void play(GameRoot& g, platform::TimerId& engine, Presentation presentation) {
    g.platform.timers.stop(engine);
    start_step(g.platform.timers, engine, std::make_shared<Presentation>(std::move(presentation)), 0);
}

void 共通演出h(GameRoot& g, Presentation presentation) {
    play(g, g.h_time, std::move(presentation));
}

void 共通演出a(GameRoot& g, Presentation presentation) {
    play(g, g.a_time, std::move(presentation));
}

void 共通演出2(GameRoot& g, Presentation presentation) {
    play(g, g.dam_time, std::move(presentation));
}

void stop_presentations(GameRoot& g) {
    for (platform::TimerId* engine : {&g.t_time, &g.h_time, &g.a_time, &g.evcg_time}) {
        g.platform.timers.stop(*engine);
    }
    remove_day_banner(g);
}

PresentationStep after(int milliseconds, std::function<void()> action) {
    return {milliseconds, [action = std::move(action)] {
                if (action) action();
                return true;
            }};
}

PresentationStep fading(stage::Element& element, double change, int interval_ms, std::function<void()> then) {
    return {interval_ms, [&element, change, then = std::move(then)] {
                if (!fade(element, change)) return false;
                if (then) then();
                return true;
            }};
}

bool fade(stage::Element& element, double change) {
    // Kept to hundredths, so that ten steps of 0.1 arrive in ten ticks.
    element.set_alpha(base::round_half_up((element.alpha() + change) * 100) / 100);
    return change > 0 ? element.alpha() >= 1 : element.alpha() <= 0;
}

}  // namespace ui
