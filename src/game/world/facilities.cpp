/*
 * Keeps track of which placed facility or trap serves each kind at her cell, and wears, removes
 * and adds entries. A choice stores an item id and an index into the cell's list, so it holds only
 * until that list loses an entry; the removal functions therefore end in 使用設備チェック. Ambush
 * protection works differently: it adds up all suitable devices at the cell, whether or not they
 * are in use, and keeps the sum in `g_pre_inv_dp`.
 */
#include "game/world/facilities.h"

#include <algorithm>
#include <functional>

#include "base/list.h"
#include "base/number.h"
#include "game/core/game_root.h"
#include "game/turn/scene.h"
#include "game/world/exploration.h"
#include "game/world/island.h"

namespace world {
namespace {

// Where a kind keeps its choice, where an item keeps its level in that kind, and the highest level that
// the rules know of it.
struct KindFields {
    FacilityInUse FacilitiesInUse::*choice;
    int FacilityTraits::*level;
    int highest = 3;
};

// Rows are looked up by the value of FacilityKind, so their order must follow that enum. A row
// without a number takes the default highest level of 3.
constexpr Table<FacilityKind, KindFields, 0, 8> kinds{{{
    {&FacilitiesInUse::シェルター, &FacilityTraits::シェルター, 7},
    {&FacilitiesInUse::罠type, &FacilityTraits::罠type},
    {&FacilitiesInUse::見晴台, &FacilityTraits::見晴台},
    {&FacilitiesInUse::たき火, &FacilityTraits::たき火},
    {&FacilitiesInUse::トイレ, &FacilityTraits::トイレ},
    {&FacilitiesInUse::シャワー, &FacilityTraits::シャワー},
    {&FacilitiesInUse::ベッド, &FacilityTraits::ベッド},
    {&FacilitiesInUse::採水設備, &FacilityTraits::採水設備},
    {&FacilitiesInUse::災害制御, &FacilityTraits::災害制御},
}}};

// Ordinary devices never make an ambush impossible; one rated above 100 lifts the limit.
constexpr int ordinary_protection_limit = 90;

// The highest level, then the most durability, then the first in the list.
template <class Placed>
FacilityInUse best_of(const GameRoot& g, const std::vector<Placed>& placed, FacilityKind kind) {
    FacilityInUse best;
    int best_level = 0;
    for (int index = 0; index < base::count(placed); ++index) {
        const Placed& entry = placed[index];
        const int level = kind_level(g, entry.id, kind);
        // Pairs compare level first and durability second: level 3 with 1 durability beats level 2
        // with 8, which beats level 2 with 5. On a full tie `<=` skips the newcomer, so the
        // earlier entry stays.
        if (level == 0 || std::pair(level, entry.耐久) <= std::pair(best_level, best.耐久)) continue;
        best = {.id = entry.id, .耐久 = entry.耐久, .pointer = index};
        best_level = level;
    }
    return best;
}

// Traps have a list of their own, while the other kinds share the facility list. One item may
// therefore be the choice for several kinds at once.
void choose(GameRoot& g, PointId cell, FacilityKind kind) {
    in_use(g, kind) = kind == FacilityKind::罠type ? best_of(g, g.罠リスト[cell], kind)
                                                   : best_of(g, g.設置物リスト[cell], kind);
}

template <class Placed>
void erase_all(std::vector<Placed>& placed, std::vector<int>& indexes) {
    // Erasing from the highest index down keeps the remaining indexes valid. With {1, 3}, erasing
    // 1 first would move the entry at 3 to 2.
    base::sort(indexes, std::greater{});
    for (int index : indexes) base::erase_at(placed, index);
}

}  // namespace

FacilityInUse& in_use(GameRoot& g, FacilityKind kind) {
    return g.g_使用設備obj.*kinds[kind].choice;
}

bool is_in_use(const GameRoot& g, int index) {
    return base::any_of(kinds, [&](const KindFields& kind) {
        const FacilityInUse& choice = g.g_使用設備obj.*kind.choice;
        // A trap's pointer counts within the trap list, so it could match an unrelated facility's
        // index. An id of 0 means that nothing was chosen, and its pointer is ignored.
        return kind.choice != &FacilitiesInUse::罠type && choice.id != 0 && choice.pointer == index;
    });
}

int kind_level(const GameRoot& g, ItemId id, FacilityKind kind) {
    return g.アイテムマスタ[id].*kinds[kind].level;
}

int known_level(FacilityKind kind, int level) {
    // A level of 5 counts as 3 for a lookout but stays 5 for a shelter, whose highest is 7.
    return std::clamp(level, 0, kinds[kind].highest);
}

int level_in_use(const GameRoot& g, FacilityKind kind) {
    return known_level(kind, kind_level(g, (g.g_使用設備obj.*kinds[kind].choice).id, kind));
}

void 使用設備チェック(GameRoot& g, int x, int y) {
    if (turn::is_travelling(g)) return;
    // All kinds are chosen before the redraw, because the panel reads the lookout in use.
    for (int kind = 0; kind < base::count(kinds); ++kind) choose(g, Cell{x, y}.id(), FacilityKind{kind});
    探索lv表示非表示(g);
}

void 使用設備チェック(GameRoot& g) {
    使用設備チェック(g, g.現在地x, g.現在地y);
}

void 追加時使用設備更新(GameRoot& g, FacilityKind kind) {
    choose(g, here_id(g), kind);
}

// The new entry goes to the end of its list, so pointers chosen earlier still name the same
// entries.
void place_facility(GameRoot& g, ItemId id) {
    const ItemMasterRecord& item = g.アイテムマスタ[id];
    if (item.罠type > 0) {
        g.罠リスト[here_id(g)].push_back({.id = id, .耐久 = item.耐久});
    } else {
        g.設置物リスト[here_id(g)].push_back({.id = id, .耐久 = item.耐久});
    }
}

bool wear_in_use(GameRoot& g, FacilityKind kind, int wear) {
    const FacilityInUse choice = in_use(g, kind);
    if (choice.id == 0) return false;
    const bool trap = kind == FacilityKind::罠type;
    // The choice must have been made for her present cell, since its pointer is applied to the
    // lists there; `at` throws when it lies outside them.
    int& durability = trap ? g.罠リスト[here_id(g)].at(choice.pointer).耐久
                           : g.設置物リスト[here_id(g)].at(choice.pointer).耐久;
    durability -= wear;
    if (durability > 0) return false;
    (trap ? remove_traps : remove_facilities)(g, {choice.pointer});
    // True speaks of the facility that broke. By now another one of the same kind may have been
    // chosen in its place.
    return true;
}

void remove_facilities(GameRoot& g, std::vector<int> indexes) {
    erase_all(g.設置物リスト[here_id(g)], indexes);
    使用設備チェック(g);
}

void remove_traps(GameRoot& g, std::vector<int> indexes) {
    erase_all(g.罠リスト[here_id(g)], indexes);
    使用設備チェック(g);
}

// Devices rated 60 and 50 add up to 110 and are cut to 90. A single one rated 120 lifts the limit
// for the whole sum, so 60 and 120 give 180.
void reload_pre_inv(GameRoot& g) {
    g.g_pre_inv_dp = 0;
    if (turn::is_travelling(g)) return;
    bool unlimited = false;
    for (const PlacedFacility& facility : g.設置物リスト[here_id(g)]) {
        const ItemMasterRecord& item = g.アイテムマスタ[facility.id];
        if (item.pre_inv <= 0) continue;
        g.g_pre_inv_dp = base::to_int(g.g_pre_inv_dp + item.pre_inv_dp);
        unlimited = unlimited || item.pre_inv_dp > 100;
    }
    if (!unlimited) g.g_pre_inv_dp = std::min(g.g_pre_inv_dp, ordinary_protection_limit);
}

void calc_pre_inv(GameRoot& g, int wear) {
    if (turn::is_travelling(g) || g.g_pre_inv_dp == 0) return;
    std::vector<PlacedFacility>& placed = g.設置物リスト[here_id(g)];
    // Worn-out entries are only noted during the loop, as removing them there would shift the
    // indexes still to be visited.
    std::vector<int> broken;
    for (int index = 0; index < base::count(placed); ++index) {
        if (g.アイテムマスタ[placed[index].id].pre_inv <= 0) continue;
        placed[index].耐久 -= wear;
        if (placed[index].耐久 <= 0) broken.push_back(index);
    }
    if (!broken.empty()) remove_facilities(g, broken);
    // The sum is taken again after the removal, so that broken devices no longer count.
    reload_pre_inv(g);
}

}  // namespace world
