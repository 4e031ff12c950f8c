#include "game/ui/cover.h"

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/ui/trace.h"

namespace ui {
namespace {

constexpr stage::Color white{0xFFFFFF};

stage::Element& cover(GameRoot& g) {
    return g.win_main["mc_visual"];
}

void raise_cover(GameRoot& g, double change, int interval_ms) {
    cover(g).set_alpha(0);
    cover(g).show();
    共通演出(g, {fading(cover(g), change, interval_ms)});
}

void lower_cover(GameRoot& g, double change, int interval_ms) {
    共通演出(g, {fading(cover(g), -change, interval_ms)}, [&g] { cover(g).hide(); });
}

}  // namespace

void 共通演出(GameRoot& g, StepTable steps, std::function<void()> finish) {
    const auto trace = [&g](int index) {
        tracehis(g, base::cat("演出key=", index, " mc_oped.y=", g.mc_oped.y()));
    };
    play(g, g.t_time, {.steps = std::move(steps), .finish = std::move(finish), .on_step = trace});
}

void 睡眠導入演出準備(GameRoot& g) {
    raise_cover(g, 0.04, 15);
}

void 起床演出準備(GameRoot& g) {
    lower_cover(g, 0.1, 15);
}

void 即明転(GameRoot& g) {
    cover(g).hide();
}

void 時の砂演出準備(GameRoot& g) {
    cover(g).set_tint(stage::Tint::solid(white));
    raise_cover(g, 0.05, 30);
}

void 船で脱出演出準備(GameRoot& g) {
    raise_cover(g, 0.02, 30);
}

void reveal_sea(GameRoot& g) {
    lower_cover(g, 0.05, 10);
}

void 急速暗転準備(GameRoot& g) {
    raise_cover(g, 0.02, 15);
}

}  // namespace ui
