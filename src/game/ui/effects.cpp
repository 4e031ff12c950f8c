/*
 * Moves and recolours elements that are already on the stage. The shake runs on a timer and goes
 * on after its function has returned, while the sparkles are placed at once and then play by
 * themselves. Random offsets come from the game's own dice through scatter and jolt. Dialog
 * sparkles are the only elements created here, and they stay under fixed names until dialogキラキラ消去
 * removes them.
 */
#include "game/ui/effects.h"

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/ui/trace.h"
#include "stage/stage.h"

namespace ui {
namespace {

// Each jolt is measured from this point and not from the last position, so jolts never add up to a
// drift.
constexpr stage::Point background_at_rest{-11, -281};
constexpr int shake_interval_ms = 15;
// The order must follow the values of ShakeStrength, since its code is used as the index.
constexpr int shake_reach[] = {10, 20, 30};  // by ShakeStrength

constexpr int sparks = 6;
constexpr int spark_margin = 10;
constexpr int dialog_sparkles = 5;

struct Spread {
    int width = 0;
    int height = 0;
};

Spread size_of(const stage::Element& element) {
    return {base::to_int(element.width()), base::to_int(element.height())};
}

// Gives the area over which the sparks scatter. The first match wins: the handbook button and some
// status bar elements have fixed sizes, four others use their own size, and the rest take the size
// of the burst clip.
Spread spread_over(const SparkleTarget& target, const stage::Element& element, const stage::Element& burst) {
    if (target.p2 == "btn_param") return {100, 30};
    if (target.p1 == "mc_mainstat") {
        if (base::is_one_of(target.p2, "mc_exp", "mc_exp1")) return {120, 65};
        if (target.p2 == "mc_geo") return {140, 20};
        if (base::is_one_of(target.p2, "btn_armo", "btn_defence", "ic_feeling", "ic_tori"))
            return size_of(element);
    }
    return size_of(burst);
}

// From -margin to length + margin.
int scatter(GameRoot& g, int length) {
    // The dice count from 1, hence the extra 1 taken off. A length of 30 rolls 1 to 51 and gives
    // -10 to 40.
    return core::rnd(g, length + 2 * spark_margin + 1) - spark_margin - 1;
}

int jolt(GameRoot& g) {
    const int reach = shake_reach[base::code(g.g_object.d_shake)];
    // A reach of 10 rolls 1 to 21 and gives -10 to 10, with zero in the middle.
    return core::rnd(g, 2 * reach + 1) - reach - 1;
}

}  // namespace

void 画面揺らし(GameRoot& g, int steps) {
    stage::Element& background = g.win_main["mc_bkg"];
    // The callbacks run after this function has returned, so the game root and the background
    // element must outlive the timer. The strength is read at every tick, and a change of
    // `d_shake` during a shake takes effect at once.
    g.platform.timers.start({
        .interval_ms = shake_interval_ms,
        .repeats = steps,
        .on_tick =
            [&g, &background] {
                const int across = jolt(g);
                const int down = jolt(g);
                background.move_to({background_at_rest.x + across, background_at_rest.y + down});
            },
        .on_complete = [&background] { background.move_to(background_at_rest); },
    });
}

void 新キラキラ演出(GameRoot& g, const SparkleTarget& target) {
    temp_tracehis(g, "f_shin_kirakira");
    stage::Element& element = g.win_main[target.p1][target.p2];
    const bool handbook = target.p2 == "btn_param";
    // In `mc_cmdbtn1` the burst lies one level deeper, inside `mc_btn`, except for the handbook
    // button.
    stage::Element& burst =
        element[target.p1 == "mc_cmdbtn1" && !handbook ? "mc_btn.mc_kirakira" : "mc_kirakira"];
    const Spread spread = spread_over(target, element, burst);
    temp_tracehis(g, "1");

    burst.show();
    // The handbook button gets its sparkles without being made visible here.
    if (!handbook) element.show();
    for (int number = 1; number <= sparks; ++number) {
        // The burst's origin is the element's lower left corner.
        const int across = scatter(g, spread.width);
        const int up = scatter(g, spread.height);
        stage::Element& spark = burst.numbered("mc_k", number);
        spark.set_x(across);
        // Stage y grows downwards, so a height of 25 above the corner becomes -25.
        spark.set_y(-up);
        spark.play_from(1);
    }
    burst.play_from(1);
    temp_tracehis(g, "eof_shin_kirakira");
}

void dialogキラキラ演出(GameRoot& g) {
    // The names `ak_1` to `ak_5` are used again, so sparkles of an earlier call have to go first.
    dialogキラキラ消去(g);
    for (int number = 1; number <= dialog_sparkles; ++number) {
        const stage::Element& spot = g.win_dialog.numbered("sparkle_spot_", number);
        g.win_dialog.add("al_kira", base::cat("ak_", number)).move_to({spot.x(), spot.y()});
    }
}

void dialogキラキラ消去(GameRoot& g) {
    for (int number = 1; number <= dialog_sparkles; ++number) {
        // A sparkle that is not there is skipped, which lets this run when none were added.
        if (stage::Element* sparkle = g.win_dialog.find(base::cat("ak_", number))) sparkle->remove();
    }
}

void パラメータ文字色変更(GameRoot& g, bool ill) {
    g.win_main["mc_param.tf_status"].set_text_color(g.stage.color(ill ? "status_ill" : "status_healthy"));
}

void 感情文字色変更(GameRoot& g, std::string_view colour) {
    // The colour is looked up by a composed name, such as "emotion_blue", so a new colour needs an
    // entry of that form.
    g.win_main["mc_param.tf_emotion"].set_text_color(g.stage.color(base::cat("emotion_", colour)));
}

}  // namespace ui
