/*
 * Puts the units of one craft where they belong and gathers what there is to tell of them.
 * place_batch sends each unit down the first branch that fits: container, facility, durable tool
 * or plain counted item. Facilities go through set_down, which places them and calls take_effect
 * for each kind they serve. These steps fill one Report, which place_batch joins into a single
 * script once all units are placed.
 */
#include "game/craft/placement.h"

#include "base/number.h"
#include "base/text.h"
#include "game/body/containers.h"
#include "game/core/game_root.h"
#include "game/craft/wear_counters.h"
#include "game/mind/diary_log.h"
#include "game/turn/disaster.h"
#include "game/world/facilities.h"
#include "game/world/inventory.h"
#include "game/world/reveal.h"
#include "game/world/sky.h"
#include "game/world/special_terrain.h"

namespace craft {
namespace {

constexpr int hot_spring_level = 3;

struct FacilityEntry {
    FacilityKind kind;
    std::string_view diary_code;  // empty when it is not worth an entry
};
constexpr std::array<FacilityEntry, 9> facility_entries{{
    {FacilityKind::シェルター, "ma_she"},
    {FacilityKind::罠type, "ma_tr"},
    {FacilityKind::ベッド, "ma_fu"},
    {FacilityKind::たき火, "ma_bu"},
    {FacilityKind::シャワー, "ma_fsh"},
    {FacilityKind::トイレ, "ma_fto"},
    {FacilityKind::採水設備, "ma_wa"},
    {FacilityKind::見晴台, "ma_mi"},
    {FacilityKind::災害制御, ""},
}};

// In the order of telling. The last three are those of the last unit placed.
struct Report {
    Script placing;
    std::string crackle;
    Script surroundings;
    Script sky_sign;
};

// Every tool gets a record of its own, starting at the master's durability. A weapon from a batch
// with a variant gets no "ma_ar" entry, and a thrown item that fits no slot gets no entry at all.
void add_tool(GameRoot& g, const ItemMasterRecord& item, double enhancement, bool variant) {
    g.道具詳細.push_back({.id = item.id, .耐久 = item.耐久, .強化量 = enhancement});
    if (item.装備 == EquipSlot::armour) mind::rec(g, "ma_de", {.id = item.id});
    if (item.装備 == EquipSlot::weapon && !variant) mind::rec(g, "ma_ar", {.id = item.id});
    if (item.装備 == EquipSlot::none && !item.投げ) mind::rec(g, "ma_ftool", {.id = item.id});
}

void look_out(GameRoot& g, ItemId lookout, Report& report) {
    report.sky_sign = world::kbチェック_製作時(g, FacilityKind::見晴台);
    world::特殊地形必要探索度更新(g);
    report.surroundings = world::周囲地形チェック_見晴台製作時(g, lookout);
    report.placing.command("%p", "探索lv表示");
}

// set_down calls 追加時使用設備更新 first, so the rate changes by the effect of the facility then recorded
// as in use. Cancelling depends on the one just built instead: its 効果値1 must be negative and a
// disaster must be waiting.
void control_disasters(GameRoot& g, const ItemMasterRecord& built) {
    const ItemMasterRecord& in_use = g.アイテムマスタ[g.g_使用設備obj.災害制御.id];
    g.変動災害発生率 = base::to_int(g.変動災害発生率 + in_use.災害影響obj.効果値1);
    if (built.災害影響obj.効果値1 < 0 && g.災害発生待ちフラグ) turn::cancel_scheduled_disaster(g);
}

void take_effect(GameRoot& g, const ItemMasterRecord& item, FacilityKind kind, Report& report) {
    switch (kind) {
        case FacilityKind::罠type:
            ++g.g_称号関連obj.罠製作数;
            break;
        case FacilityKind::たき火:
            report.sky_sign = world::kbチェック_製作時(g, kind);
            report.crackle = "”パチッ・・・パチッ・・・”";
            break;
        case FacilityKind::見晴台:
            look_out(g, item.id, report);
            break;
        case FacilityKind::災害制御:
            control_disasters(g, item);
            break;
        default:
            break;
    }
}

void set_down(GameRoot& g, const ItemMasterRecord& item, Report& report) {
    world::place_facility(g, item.id);
    // One item can serve several kinds, and each kind in which it has a level above 0 is handled
    // in turn.
    for (const auto& [kind, diary_code] : facility_entries) {
        if (world::kind_level(g, item.id, kind) <= 0) continue;
        world::追加時使用設備更新(g, kind);
        take_effect(g, item, kind, report);
        // A hot spring's entry takes the place of the entry for the kind.
        if (world::known_level(FacilityKind::シャワー, item.シャワー) == hot_spring_level) {
            mind::rec(g, "ma_hotspring");
        } else if (!diary_code.empty()) {
            mind::rec(g, diary_code, {.id = item.id});
        }
    }
    if (item.pre_inv > 0) world::reload_pre_inv(g);
}

}  // namespace

Script place_batch(GameRoot& g, const Batch& batch) {
    Report report;
    for (int unit = 0; unit < batch.units; ++unit) {
        const bool first = unit == 0;
        // With 3 units, unit 0 is `first` and units 1 and 2 are `others`; likewise only unit 0
        // gets the enhancement.
        const ItemMasterRecord& item = g.アイテムマスタ[first ? batch.first : batch.others];
        // The order of the tests matters: an item with a capacity becomes a container even if it
        // also has durability.
        if (item.容量 > 0) {
            body::add_container(g, item.id);
        } else if (item.設備) {
            set_down(g, item, report);
            if (first) report.placing.say(base::cat(item.name, "を現在地に設置しました。"));
        } else if (item.耐久 > 0) {
            add_tool(g, item, first ? batch.enhancement : 0, batch.variant);
        } else {
            world::add_count(g, item.id, 1);
            add_wear_counter(g, item.id);
        }
    }
    return report.placing.say(report.crackle)
        .append(report.surroundings)
        .page_break()
        .append(report.sky_sign)
        .page_break();
}

}  // namespace craft
