/*
 * Rebuilds the stock figures in `g_object` from food, tools, placed facilities, water containers
 * and traps. Units with records of their own are gathered first, then sorted and totalled for each
 * item, and containers and traps are added to the totals last. Water is summed separately by
 * quality, along with the best unlimited source.
 */
#include "game/craft/snapshot.h"

#include <algorithm>
#include <tuple>

#include "base/list.h"
#include "base/number.h"
#include "game/body/water_at_hand.h"
#include "game/core/game_root.h"
#include "game/world/inventory.h"
#include "game/world/island.h"

namespace craft {
namespace {

void add_unit(GameRoot& g, ItemId id, const ResourceUnit& unit) {
    if (!g.アイテムマスタ.has(id)) return;
    g.g_object.資源[id].push_back(unit);
    g.g_object.総耐久[id] += unit.耐久;
}

void gather_units(GameRoot& g) {
    // Each pointer is the record's index in its own list. It advances even when add_unit skips an
    // id that the master lacks, so later indexes still match.
    for (int pointer = 0; const FoodInstance& food : g.食べ物詳細) {
        add_unit(g, food.id, {.pointer = pointer++, .期限 = food.days_left});
    }
    for (int pointer = 0; const ToolInstance& tool : g.道具詳細) {
        add_unit(g, tool.id, {.pointer = pointer++, .耐久 = tool.耐久, .強化量 = tool.強化量});
    }
    for (int pointer = 0; const PlacedFacility& facility : g.設置物リスト[world::here_id(g)]) {
        add_unit(g, facility.id, {.pointer = pointer++, .耐久 = facility.耐久});
    }
}

// The unit that she would miss least goes last: the stalest, or the plainest and then the most worn.
void sort_by_worth(std::vector<ResourceUnit>& units) {
    // Sorting is descending, so food with 5, 2 and 9 days left becomes 9, 5, 2.
    base::stable_sort(units, std::greater{},
                      [](const ResourceUnit& unit) { return std::tie(unit.期限, unit.強化量, unit.耐久); });
}

void count_one(GameRoot& g, ItemId id) {
    if (g.アイテムマスタ.has(id)) ++g.g_object.総個数[id];
}

WaterQuality unlimited_water(const GameRoot& g) {
    const bool rain_or_sea = g.天候 == Weather::rain || g.今の地形 == Terrain::beach;
    // Taking the maximum relies on WaterQuality being ordered from worst to best.
    return std::max({body::source_quality(body::best_found_source(g)), body::facility_quality(g),
                     rain_or_sea ? WaterQuality::rain : WaterQuality::none});
}

}  // namespace

void 資源データ生成(GameRoot& g) {
    ResourceSnapshot& snapshot = g.g_object;
    const int ids = g.アイテムマスタ.size();
    snapshot.資源.assign(ids, {});
    snapshot.総個数.assign(ids, 0);
    snapshot.総耐久.assign(ids, 0);

    gather_units(g);
    for (ItemId id = 1; id < ids; ++id) {
        std::vector<ResourceUnit>& units = snapshot.資源[id];
        sort_by_worth(units);
        // Items without unit records fall back on the inventory count.
        snapshot.総個数[id] = units.empty() ? world::count_of(g, id) : base::count(units);
    }
    // Has to follow the loop, which overwrites every total from id 1 up. A container or trap adds
    // to the number held but gives no unit.
    for (const WaterContainer& container : g.水入れ容器) count_one(g, container.入れ物id);
    for (const auto& trap : g.罠リスト[world::here_id(g)]) count_one(g, trap.id);
}

void my水量データ取得(GameRoot& g) {
    g.g_object.my水量 = {};
    for (const WaterContainer& container : g.水入れ容器) {
        g.g_object.my水量.at(base::code(container.水質)) += container.量;
    }
    g.g_object.無限水質id = unlimited_water(g);
}

std::map<ItemId, int> 期限切れ数取得(const GameRoot& g) {
    constexpr int last_days = 2;
    std::map<ItemId, int> counts;
    for (const FoodInstance& food : g.食べ物詳細) {
        // A food that never keeps longer than this is not worth a warning.
        const bool spoiling = food.days_left <= last_days && g.アイテムマスタ[food.id].kigen > last_days;
        // Adding 0 still creates the entry, so food that is not spoiling appears in the result
        // with a count of 0.
        counts[food.id] += spoiling ? 1 : 0;
    }
    return counts;
}

}  // namespace craft
