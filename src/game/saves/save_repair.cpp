#include "game/saves/save_repair.h"

#include <cmath>

#include "base/list.h"
#include "game/body/slots.h"
#include "game/core/game_root.h"
#include "game/craft/wear_counters.h"
#include "game/events/chains.h"
#include "game/mind/diary_log.h"

namespace saves {
namespace {

// Marks a run begun before saves named their version.
constexpr std::string_view classic_version = "classic_version";

void fit_to_masters(GameRoot& g) {
    if (base::count(g.持ち物) < g.アイテムマスタ.size()) g.持ち物.resize(g.アイテムマスタ.size());
    g.製作ボーナス.insert(g.m_製作ボーナスarr.begin(), g.m_製作ボーナスarr.end());
    g.料理ボーナス.insert(g.m_料理ボーナスarr.begin(), g.m_料理ボーナスarr.end());
}

// A missing key has already become empty, 0 or its struct's default. These need something else.
void fill_missing_keys(GameRoot& g, const Lacks& lacks) {
    if (lacks("start_app_ver")) g.g_playerdata.start_app_ver = classic_version;
    if (g.g_playerdata.start_app_ver == classic_version) g.g_移動回数arr = {};
    if (lacks("cg_on")) g.g_gameinfo.cg_on = true;
    if (lacks("g_迷防id別数obj")) craft::rebuild_anti_lost_counters(g);
    mind::add_record_counters(g.g_reconce_obj);  // a record may count only the kinds that were made
    if (lacks("g_山特殊地形チェックarr")) g.g_山特殊地形チェックarr.fill(800);
    if (lacks("g_rat_dmg_obj")) g.g_rat_dmg_obj = {.first_day = 20, .base_p = 30};
    if (lacks("g_称号関連obj.morashi_num")) g.g_称号関連obj.morashi_num = lacks("g_sc.noguso") ? 0 : 1;

    if (lacks("g_ev.e3.id1_o.drop_point")) g.g_ev.e3.id1_o.drop_point = events::old_map_drop_points(g);
    // A chain that the run began without never starts.
    if (lacks("g_ev.e9")) g.g_ev.e9.f = true;
    if (lacks("g_ev.e10")) g.g_ev.e10.f = true;
    if (lacks("g_ev.e11")) g.g_ev.e11.f = true;
}

void zero_if_not_a_number(double& value) {
    if (std::isnan(value)) value = 0;
}

void empty_if_dangling(GameRoot& g, Slot slot, std::optional<int> tool) {
    if (tool && !base::has_index(g.道具詳細, *tool)) body::empty_slot(g, slot);
}

void mend_values(GameRoot& g) {
    if (g.g_prev_jkp == 0) g.g_prev_jkp = g.g_sc.jkp;
    if (g.g_ex_time == 0) g.g_ex_time = 20;
    empty_if_dangling(g, Slot::weapon, g.装備.weapon);
    empty_if_dangling(g, Slot::armour, g.装備.armour);
    zero_if_not_a_number(g.exp敏捷性);
    g.g_感情強度obj.visit_fields(
        [](std::string_view, double& intensity) { zero_if_not_a_number(intensity); });
}

}  // namespace

void repair_restored_run(GameRoot& g, const Lacks& lacks) {
    fit_to_masters(g);
    fill_missing_keys(g, lacks);
    mend_values(g);
}

}  // namespace saves
