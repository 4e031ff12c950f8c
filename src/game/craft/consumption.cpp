/*
 * Carries out a plan in two passes: the first lowers counts, wears tools and facilities and pours
 * water, the second removes what is used up. The plan's pointers are positions in the lists as
 * they stood at the snapshot, so `Removals` gathers them until no step needs them any more. Fires
 * among the removed facilities are remembered by item id, which still means something once the
 * facility has gone.
 */
#include "game/craft/consumption.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "base/list.h"
#include "game/body/containers.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/craft/tools.h"
#include "game/craft/wear_counters.h"
#include "game/world/facilities.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "game/world/produce.h"

namespace craft {
namespace {

// Removing moves what stands behind, so the removals are collected and made last.
struct Removals {
    // Descending order keeps the remaining positions valid. With 2 and 5 to remove, 5 goes first
    // and 2 is still in place; the other way round, the food at 5 would have moved to 4.
    std::set<int, std::greater<>> foods;
    std::set<int> tools;
    std::vector<int> facilities;
    std::vector<ItemId> fires;

    void add_facility(const ItemMasterRecord& item, int pointer) {
        facilities.push_back(pointer);
        if (item.たき火 > 0) fires.push_back(item.id);
    }
};

void spend_material(GameRoot& g, const ConsumptionPlan::Material& material, Removals& removals) {
    const ItemMasterRecord& item = g.アイテムマスタ[material.id];
    // A material without a pointer is taken from a count kept by item id; one with a pointer is a
    // single object in the list that its kind selects.
    if (!material.pointer) {
        world::add_count(g, item.id, -material.num);
        drop_wear_counters(g, item.id, material.num);
    } else if (item.飲食可否) {
        removals.foods.insert(*material.pointer);
    } else if (item.設備) {
        removals.add_facility(item, *material.pointer);
    } else {
        removals.tools.insert(*material.pointer);
    }
}

void wear_tool(GameRoot& g, const ConsumptionPlan::Wear& wear, Removals& removals) {
    if (wear.削除) {
        removals.tools.insert(wear.pointer);
    } else {
        g.道具詳細.at(wear.pointer).耐久 -= wear.消費量;
    }
    // The points are credited even when this use finishes the knife, because they come from the
    // item's master record and not from the tool in hand.
    if (const ItemMasterRecord& tool = g.アイテムマスタ[wear.id]; tool.knife) {
        g.g_称号関連obj.ナイフ使用pt += tool.必要器用さ;
    }
}

void wear_facility(GameRoot& g, const ConsumptionPlan::Wear& wear, Removals& removals) {
    if (wear.削除) {
        removals.add_facility(g.アイテムマスタ[wear.id], wear.pointer);
    } else {
        g.設置物リスト[world::here_id(g)].at(wear.pointer).耐久 -= wear.消費量;
    }
}

// The poorest water that is good enough goes first, and of that the smallest remainder.
void pour_water(GameRoot& g, const ConsumptionPlan::Water& water) {
    // This reorders her containers themselves, not a copy, and the new order stays after the
    // pouring.
    base::stable_sort(g.水入れ容器, {}, [](const WaterContainer& c) { return std::tie(c.水質, c.量, c.空); });
    double needed = water.量;
    for (WaterContainer& container : g.水入れ容器) {
        if (needed <= 0) break;
        // Water below the first listed quality is passed over, not a reason to stop: the sort is
        // ascending, so better water comes later.
        if (container.水質 < water.水質arr.front()) continue;
        needed = core::sg2(needed - body::take_water(container, needed));
    }
}

}  // namespace

Script consume(GameRoot& g, const ConsumptionPlan& plan) {
    Removals removals;
    for (const auto& material : plan.素材) spend_material(g, material, removals);
    for (const auto& wear : plan.道具耐久) wear_tool(g, wear, removals);
    for (const auto& wear : plan.設備耐久) wear_facility(g, wear, removals);
    if (plan.水) pour_water(g, *plan.水);

    for (const int pointer : removals.foods) world::remove_food_at(g, pointer);
    remove_tools(g, removals.tools);
    if (!removals.facilities.empty()) world::remove_facilities(g, removals.facilities);

    // Charcoal is worked out after the facilities have gone, from the ids gathered earlier.
    // Without a used-up fire the script is empty.
    if (removals.fires.empty()) return {};
    return world::製作料理時消失回収mes作成(
        g, world::消失回収まとめ(world::消失回収判定_たき火消失(g, removals.fires)));
}

}  // namespace craft
