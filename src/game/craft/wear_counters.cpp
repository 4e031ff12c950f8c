/*
 * Keeps two sorted lists of use counters, one for shoes and one for anti-lost items, plus a count
 * of held units for each anti-lost id. Adding sorts the list again, and dropping relies on that
 * order.
 */
#include "game/craft/wear_counters.h"

#include <algorithm>

#include "base/list.h"
#include "game/core/game_root.h"
#include "game/world/inventory.h"

namespace craft {
namespace {

struct Shoes {
    ItemId id;
    int stumbles;  // that one pair absorbs
};
constexpr std::array<Shoes, 2> all_shoes{{{386, 6}, {387, 20}}};

int anti_lost_uses(const ItemMasterRecord& item) {
    return item.迷防 == 1 ? 4 : 10;
}

// The flimsiest comes first, and among equals the most used.
void insert(std::vector<WearCounter>& counters, ItemId id, int uses) {
    counters.push_back({.id = id, .able = uses});
    // A counter of 4 uses with 3 spent goes before a fresh one of 4, and both go before any of 10.
    base::stable_sort(counters, {}, [](const WearCounter& c) { return std::pair(c.able, -c.used); });
}

void drop(std::vector<WearCounter>& counters, ItemId id, int units) {
    for (; units > 0; --units) {
        // The list order makes the first match the most used of this id. If counters run out
        // before units, the rest is ignored.
        const auto most_used = base::find(counters, id, &WearCounter::id);
        if (most_used == counters.end()) return;
        counters.erase(most_used);
    }
}

}  // namespace

void add_wear_counter(GameRoot& g, ItemId id) {
    for (const Shoes& shoes : all_shoes) {
        if (shoes.id == id) insert(g.g_shoes_arr, id, shoes.stumbles);
    }
    if (const ItemMasterRecord& item = g.アイテムマスタ[id]; item.迷防 > 0) {
        insert(g.g_迷防arr, id, anti_lost_uses(item));
        // This takes the whole held count, not one more, so the unit must already be in the
        // inventory.
        g.g_迷防id別数obj[id] = world::count_of(g, id);
    }
}

void drop_wear_counters(GameRoot& g, ItemId id, int units) {
    drop(g.g_shoes_arr, id, units);
    drop(g.g_迷防arr, id, units);
    if (const auto held = g.g_迷防id別数obj.find(id); held != g.g_迷防id別数obj.end()) {
        // Subtracted rather than counted again, and held at 0 when more units go than were
        // recorded.
        held->second = std::max(0, held->second - units);
    }
}

void rebuild_anti_lost_counters(GameRoot& g) {
    g.g_迷防arr.clear();
    g.g_迷防id別数obj.clear();
    for (const ItemMasterRecord& item : g.アイテムマスタ.all()) {
        if (item.迷防 == 0) continue;
        for (int unit = 0; unit < world::count_of(g, item.id); ++unit) add_wear_counter(g, item.id);
    }
}

}  // namespace craft
