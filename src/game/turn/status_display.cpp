/*
 * Turns the heroine's values into bar widths, numbers, colours and frames on two surfaces, the
 * status panel and the handbook. A gauge is looked up by kind, packed into a reading whose name is
 * the stem of its element names, and drawn by a routine for meters, abilities or a special case.
 * The values must have been derived beforehand, since nearly everything here just reads them.
 * Stamina also drives the full-screen warning, which it shares with the illnesses.
 */
#include "game/turn/status_display.h"

#include <algorithm>
#include <cmath>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/mind/emotion.h"
#include "game/ui/effects.h"
#include "game/world/inventory.h"

namespace turn {
namespace {

using base::cat;

// A bar is one unit long for each point that it shows, up to its cap.
constexpr double usual_cap = 150;

constexpr stage::Color danger_red{0xFF0000};
constexpr stage::Color warning_orange{0xFF5300};
constexpr stage::Color normal_orange{0xF38D3E};

stage::Element& panel(GameRoot& g) {
    return g.win_main["mc_mainstat"];
}

stage::Element& handbook(GameRoot& g) {
    return g.win_main["mc_param"];
}

// Rounds up, so that a remainder of 0.2 still shows one unit and only an empty meter has no bar.
void draw_bar(stage::Element& bar, double value, double cap = usual_cap) {
    bar.set_width(std::clamp(std::ceil(value), 0.0, cap));
}

void write_number(stage::Element& field, double value) {
    field.set_text(cat(std::ceil(value)));
}

// The elements of a gauge "hp" are the bars "mc_hp" and "mc_hp2" and the numbers "tf_hp" and "tf_mhp".
struct Reading {
    // The stem must match the names of the elements on the stage, as they are put together from it
    // at run time.
    std::string_view name;
    double value;
    int maximum;
};

// The bar with the suffix "2" shows the maximum, and both bars stop at the same cap.
void draw_bars_and_value(stage::Element& parent, const Reading& reading, double cap) {
    draw_bar(parent[cat("mc_", reading.name)], reading.value, cap);
    draw_bar(parent[cat("mc_", reading.name, "2")], reading.maximum, cap);
    write_number(parent[cat("tf_", reading.name)], reading.value);
}

// The handbook also writes the maximum as a number, which the panel isn't asked to do.
void draw_in_handbook(GameRoot& g, const Reading& reading, double cap) {
    draw_bars_and_value(handbook(g), reading, cap);
    write_number(handbook(g)[cat("tf_m", reading.name)], reading.maximum);
}

void change_bar_color(GameRoot& g, const Reading& reading, stage::Color color) {
    panel(g)[cat("mc_", reading.name)].set_tint(stage::Tint::solid(color));
}

// `panel_cap` holds for the panel alone; the handbook keeps the usual cap. A value exactly at
// `low` already counts as low.
void draw_meter(GameRoot& g, const Reading& reading, double panel_cap, double low) {
    draw_bars_and_value(panel(g), reading, panel_cap);
    draw_in_handbook(g, reading, usual_cap);
    change_bar_color(g, reading, reading.value <= low ? warning_orange : normal_orange);
}

// A third bar shows what an emotion or equipment adds beyond the trained maximum.
void draw_ability(GameRoot& g, const Reading& reading, double cap = usual_cap) {
    draw_in_handbook(g, reading, cap);
    // With both beyond the cap the two bars are full, and a surplus could not be seen.
    if (reading.value > cap && reading.maximum > cap) return;
    stage::Element& extra = handbook(g)[cat("mc_", reading.name, "3")];
    extra.set_visible(reading.value > reading.maximum);
    if (!extra.visible()) return;
    draw_bar(extra, reading.value, cap);
    // Cuts the main bar back to the maximum, so that the rest stands out in the third bar. With a
    // value of 60 and a maximum of 50, the main bar is 50 long and the third 60.
    draw_bar(handbook(g)[cat("mc_", reading.name)], reading.maximum, cap);
}

// Beyond a maximum of 300 the warnings come at fixed values, not at shares.
stage::Color stamina_color(const GameRoot& g) {
    // A maximum of 200 turns orange at 60 and red at 20; a maximum of 500 does so at 100 and 30.
    // Red is tested first because it lies within the orange range.
    const bool by_share = g.最大体力 <= 300;
    if (g.体力 <= (by_share ? g.最大体力 * 0.1 : 30)) return danger_red;
    if (g.体力 <= (by_share ? g.最大体力 * 0.3 : 100)) return warning_orange;
    return normal_orange;
}

void draw_warning_overlay(GameRoot& g) {
    constexpr int first_frame_of_flash = 2;
    stage::Element& overlay = g.win_main["mc_dmgeffect"];
    // Low stamina goes before any illness, whose look returns once stamina is above the limit.
    if (g.体力 <= (g.最大体力 < 300 ? std::floor(g.最大体力 * 0.3) : 100)) {
        overlay.show();
        overlay.go_to(low_stamina_look);
        // 体力減少 sets the flag. Clearing it afterwards keeps a later redraw without a new loss from
        // flashing again.
        if (g.g_object.体力減少) overlay.play_from(first_frame_of_flash);
        g.g_object.体力減少 = false;
    } else if (!g.g_病気arr.empty()) {
        show_illness_overlay(g);
    } else {
        overlay.hide();
    }
}

void draw_stamina(GameRoot& g) {
    // Corrects the stored stamina itself, not just the drawn one.
    g.体力 = std::max(g.体力, 0);
    const Reading reading{"hp", static_cast<double>(g.体力), g.最大体力};
    draw_bars_and_value(panel(g), reading, 320);
    draw_in_handbook(g, reading, 310);
    draw_warning_overlay(g);
    change_bar_color(g, reading, stamina_color(g));
}

// The caller chooses the number on the badge: draw_strength passes strength plus weapon,
// draw_equipment the complete 攻撃力. The handbook gets 攻撃力 in both cases.
void draw_attack(GameRoot& g, double on_badge) {
    write_number(panel(g)["btn_armo.tf_val"], on_badge);
    write_number(handbook(g)["tf_attack"], g.攻撃力);
    draw_bar(handbook(g)["mc_attack"], g.攻撃力);
}

void draw_strength(GameRoot& g) {
    constexpr int destructive = 176;
    const double armed = g.腕力 + g.武器攻撃付加;
    draw_ability(g, {"st", g.腕力, g.最大腕力}, 200);
    draw_attack(g, armed);
    // The weapon counts towards the limit: a strength of 150 needs a weapon that adds 26.
    if (armed >= destructive) handbook(g)["mc_destroy"].show();
}

void draw_equipment(GameRoot& g) {
    const auto name_in = [&g](Slot slot) {
        const std::string name = world::装備名取得(g, slot);
        return name.empty() ? "無し" : name;
    };
    draw_attack(g, g.攻撃力);
    write_number(panel(g)["btn_defence.tf_val"], g.守備力);
    write_number(handbook(g)["tf_defence"], g.守備力);
    draw_bar(handbook(g)["mc_defence"], g.守備力);
    handbook(g)["tf_e1"].set_text(name_in(Slot::weapon));
    handbook(g)["tf_e2"].set_text(name_in(Slot::armour));
}

// The order matters: emotions that aren't positive are blue before any single one is looked at,
// and pink is left for the remaining positive ones.
std::string_view emotion_color(Emotion emotion) {
    if (!mind::is_positive(emotion)) return "blue";
    if (emotion == Emotion::穏やか) return "white";
    return emotion == Emotion::集中 ? "orange" : "pink";
}

void draw_emotion(GameRoot& g) {
    const std::string_view name = mind::emotion_name(g.感情);
    // The name serves as a frame label here and as text below, so renaming an emotion also affects
    // the stage.
    panel(g)["ic_feeling.mc_feeling"].go_to(name);
    ui::感情文字色変更(g, emotion_color(g.感情));
    handbook(g)["tf_emotion"].set_text(std::string(name));
}

void draw_heart(GameRoot& g) {
    write_number(handbook(g)["tf_kokoro"], g.g_kokoro);
    write_number(handbook(g)["tf_mkokoro"], g.g_mkokoro);
    draw_bar(handbook(g)["mc_kokoro"], g.g_kokoro);
    draw_bar(handbook(g)["mc_mkokoro"], g.g_mkokoro);
}

}  // namespace

void ステータス表示更新(GameRoot& g, Gauge gauge) {
    switch (gauge) {
        case Gauge::体力:
            return draw_stamina(g);
        case Gauge::睡眠:
            // Sleep and moisture warn at 30 percent of their maximum, while hygiene and toilet
            // warn at a fixed 30, whatever the maximum.
            return draw_meter(g, {"sleep", g.睡眠, g.最大睡眠}, usual_cap, g.最大睡眠 * 0.3);
        case Gauge::渇き:
            return draw_meter(g, {"water", g.渇き, g.最大渇き}, usual_cap, g.最大渇き * 0.3);
        case Gauge::衛生:
            return draw_meter(g, {"health", g.衛生, g.最大衛生}, 135, 30);
        case Gauge::トイレ:
            return draw_meter(g, {"toilet", static_cast<double>(g.便意), g.最大便意}, 135, 30);
        case Gauge::腕力:
            return draw_strength(g);
        case Gauge::敏捷性:
            return draw_ability(g, {"ag", g.敏捷性, g.最大敏捷性});
        case Gauge::器用さ:
            return draw_ability(g, {"dexterity", g.器用さ, g.最大器用さ});
        case Gauge::料理の腕:
            return draw_ability(g, {"cookskill", static_cast<double>(g.料理の腕), g.最大料理の腕});
        case Gauge::感情:
            return draw_emotion(g);
        case Gauge::装備:
            return draw_equipment(g);
        case Gauge::heart:
            return draw_heart(g);
    }
}

void redraw_gauges(GameRoot& g, std::initializer_list<Gauge> gauges) {
    for (const Gauge gauge : gauges) ステータス表示更新(g, gauge);
}

void redraw_all_gauges(GameRoot& g) {
    using enum Gauge;
    // Equipment comes after strength because both write the attack badge and the last one stays.
    redraw_gauges(g, {体力, 睡眠, 渇き, 腕力, 敏捷性, 器用さ, 料理の腕, 衛生, トイレ, 装備, 感情, heart});
}

void show_illness_overlay(GameRoot& g) {
    static constexpr std::array haze_by_level{0.2, 0.2, 0.3, 0.4};
    // The newest illness stands at the front of the list; on an empty list this would be undefined
    // behaviour.
    const Illness newest = g.g_病気arr.front();
    stage::Element& overlay = g.win_main["mc_dmgeffect"];
    overlay.go_to(core::m_病気obj[newest]);
    // The level of the illness is the index, so 0 and 1 look the same, 3 is the densest, and a
    // level above 3 throws.
    if (newest == Illness::poison) overlay["mc_effect"].set_alpha(haze_by_level.at(g.g_毒lv));
    if (newest == Illness::hallucination) overlay["mc_effect"].set_alpha(haze_by_level.at(g.g_幻覚lv));
}

}  // namespace turn
