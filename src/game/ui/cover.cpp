/*
 * Fades the full-screen cover in or out by playing one-step tables through 共通演出. raise_cover
 * starts a fade to the covered screen and leaves the cover up, until a later lower_cover or 即明転
 * hides it. All of them run on the timer g.t_time.
 */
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

// Each fade is a table of one step of the same name.
void raise_cover(GameRoot& g, std::string_view table, double change) {
    // Made transparent before it is shown, so that the opacity left by an earlier fade does not
    // flash up.
    cover(g).set_alpha(0);
    cover(g).show();
    共通演出(g, {.table = table, .actions = {{table, fading(cover(g), change)}}});
}

// Takes a positive amount and negates it: reveal_sea passes 0.05 and the cover fades by -0.05.
void lower_cover(GameRoot& g, std::string_view table, double change) {
    共通演出(g, {.table = table, .actions = {{table, fading(cover(g), -change)}}, .finish = [&g] {
                     cover(g).hide();
                 }});
}

}  // namespace

void 共通演出(GameRoot& g, Presentation presentation) {
    // Replaces any on_step the caller has set.
    presentation.on_step = [&g](int index) {
        tracehis(g, base::cat("演出key=", index, " mc_oped.y=", g.mc_oped.y()));
    };
    play(g, g.t_time, std::move(presentation));
}

void 睡眠導入演出準備(GameRoot& g) {
    raise_cover(g, "睡眠導入", 0.04);
}

void 起床演出準備(GameRoot& g) {
    lower_cover(g, "起床", 0.1);
}

void 即明転(GameRoot& g) {
    cover(g).hide();
}

void 時の砂演出準備(GameRoot& g) {
    cover(g).set_tint(stage::Tint::solid(white));
    raise_cover(g, "時の砂", 0.05);
}

void 船で脱出演出準備(GameRoot& g) {
    raise_cover(g, "船で脱出", 0.02);
}

void reveal_sea(GameRoot& g) {
    lower_cover(g, "船で脱出成功", 0.05);
}

void 急速暗転準備(GameRoot& g) {
    raise_cover(g, "急速暗転", 0.02);
}

}  // namespace ui
