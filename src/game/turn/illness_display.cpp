// How the player learns of illnesses: the messages, the icon and the overlay.
#include <cmath>

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/turn/illness.h"
#include "game/turn/status_display.h"
#include "game/ui/effects.h"

namespace turn {
namespace {

std::string names_of(const std::vector<Illness>& illnesses, std::string_view separator) {
    std::vector<std::string_view> names;
    for (const Illness illness : illnesses) names.push_back(core::m_病気obj[illness]);
    return base::join(names, separator);
}

bool resistance_rose(const GameRoot& g, Illness illness) {
    const ActionScratch& action = g.g_object;
    // The entries must keep the order of Illness, which indexes them from 1 to 4.
    const Table<Illness, bool, 1, 4> rose{
        {action.腹痛抵抗up, action.風邪抵抗up, action.毒抵抗up, action.幻覚抵抗up}};
    return rose[illness];
}

const char* onset_line(const GameRoot& g, const IllnessOnset& onset) {
    switch (onset.illness) {
        case Illness::stomach_ache:
            return "腹痛になりました。";
        case Illness::cold:
            return "風邪を引きました。";
        case Illness::poison:
            // Worsening is tested first, so the stronger wording for level 3 appears only at a
            // first poisoning.
            if (onset.worsened) return "毒が悪化しました。";
            return g.g_毒lv < 3 ? "毒に侵されました。" : "猛毒に侵されました。";
        case Illness::hallucination:
            return onset.worsened ? "幻覚症状が悪化しました。" : "幻覚が見えるようになりました。";
    }
    return "";
}

void redraw_abilities(GameRoot& g, Illness illness) {
    // Every illness lowers these two; only hallucination also touches dexterity and cooking, as
    // apply_penalties shows.
    redraw_gauges(g, {Gauge::腕力, Gauge::敏捷性});
    if (illness == Illness::hallucination) redraw_gauges(g, {Gauge::器用さ, Gauge::料理の腕});
}

// Low stamina has the first claim on the overlay.
void draw_overlay(GameRoot& g) {
    stage::Element& overlay = g.win_main["mc_dmgeffect"];
    const bool ill = !g.g_病気arr.empty();
    // The limit is floored: with a maximum of 415 it is 124, so 125 stamina lets the illness show
    // and 124 does not.
    if (g.体力 > std::floor(g.最大体力 * 0.3)) {
        // The look is chosen before the overlay is made visible. When she is well again, it is
        // simply hidden.
        if (ill) show_illness_overlay(g);
        overlay.set_visible(ill);
    } else if (!ill) {
        // Reached with low stamina and no illness. With low stamina and an illness, the overlay is
        // left as it stands.
        overlay.go_to(low_stamina_look);
    }
}

}  // namespace

Script 病気回復mes表示(const GameRoot& g, const std::vector<Illness>& cured) {
    Script script;
    if (cured.empty()) return script;
    script.command("%p", "病気").command("b1").say(names_of(cured, "と") + "が治った。");

    // A copy, because the first sentence names everything cured and the second only those whose
    // resistance rose. If none did, the second sentence is dropped.
    std::vector<Illness> resisted = cured;
    std::erase_if(resisted, [&g](Illness illness) { return !resistance_rose(g, illness); });
    if (!resisted.empty()) script.say(names_of(resisted, "と") + "に対する抵抗力が上がった。");
    return script;
}

Script 病気発生mes表示(const GameRoot& g, const std::vector<IllnessOnset>& onsets) {
    Script script;
    // The heading commands are left out when nothing broke out, but the closing command below is
    // added either way.
    if (!onsets.empty()) {
        script.command("00").command("%p", "病気").command("b0");
        if (g.g_object.戦闘中) script.command("11");
    }
    for (const IllnessOnset& onset : onsets) script.say(onset_line(g, onset));
    return script.command("fe", "_病気発生");
}

void 病気発生ステータス表示更新(GameRoot& g, const std::vector<IllnessOnset>& onsets) {
    for (const IllnessOnset& onset : onsets) {
        if (!onset.worsened) redraw_abilities(g, onset.illness);
    }
}

void 病気発生ステータス表示更新(GameRoot& g, const std::vector<Illness>& cured) {
    for (const Illness illness : cured) redraw_abilities(g, illness);
}

void 病気表示(GameRoot& g) {
    constexpr const char* healthy = "健康";
    const bool ill = !g.g_病気arr.empty();
    draw_overlay(g);
    // The icon has room for one illness, the newest; the second icon tells that there are more,
    // and the text lists them all.
    g.win_main["mc_mainstat.ic_illness"].go_to(ill ? core::m_病気obj[g.g_病気arr.front()] : healthy);
    g.win_main["mc_mainstat.ic_more_illness"].set_visible(g.g_病気arr.size() > 1);
    ui::パラメータ文字色変更(g, ill);
    g.win_main["mc_param.tf_status"].set_text(ill ? names_of(g.g_病気arr, ",") : healthy);
    // The messages and redraws that read these onsets must be done before this call, since the
    // list is gone afterwards.
    g.g_object.病気発生フラグarr.reset();
}

}  // namespace turn
