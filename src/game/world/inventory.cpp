/*
 * Sorts items into containers, tools, food and plain counts, and records finds in the collection,
 * the counters and the diary. `obtain_item` does both, and its halves can be called separately.
 * Food must be added and removed through these functions, because each change also moves `g_総カロリー`
 * by the item's nourishment. Limited items have a stock of their own, which 有限アイテムチェック draws down
 * and which placing an item does not touch.
 */
#include "game/world/inventory.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/body/containers.h"
#include "game/body/slots.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/collection.h"
#include "game/mind/diary_log.h"

namespace world {
namespace {

constexpr int used_up = -1;

// The item's entry in the collection, or null.
CollectionEntry* collection_entry(GameRoot& g, const ItemMasterRecord& item) {
    // Null covers an item without a collection id, a category that the collection lacks and a
    // position beyond the end of its category, so callers must test the result.
    const int category = core::ic_type変換obj(item.ic_type);
    if (item.ic_id == 0 || !g.g_ic_arr.has(category)) return nullptr;
    if (!base::has_index(g.g_ic_arr[category], item.sub_order)) return nullptr;
    return &g.g_ic_arr[category][item.sub_order];
}

}  // namespace

void place_item(GameRoot& g, ItemId id) {
    const ItemMasterRecord& item = g.アイテムマスタ[id];
    // The order of the tests decides for items with several traits: one with both capacity and
    // durability becomes a container, and one with durability that is also edible becomes a tool.
    if (item.容量 > 0) {
        body::add_container(g, id);
    } else if (item.耐久 > 0) {
        add_tool(g, id);
    } else if (item.飲食可否) {
        add_food(g, id);
    } else {
        add_count(g, id, 1);
    }
}

void mark_item(GameRoot& g, ItemId id) {
    icチェック(g, id);
    シール条件判定用_アイテムカウント(g, id);
    レア度チェック(g, id);
}

void obtain_item(GameRoot& g, ItemId id) {
    place_item(g, id);
    mark_item(g, id);
}

int count_of(const GameRoot& g, ItemId id) {
    return base::has_index(g.持ち物, id) ? g.持ち物[id] : 0;
}

void set_count(GameRoot& g, ItemId id, int count) {
    // The list grows on demand, and `count_of` reads an id beyond its end as 0. A count of 2
    // changed by -5 ends at 0.
    if (id >= base::count(g.持ち物)) g.持ち物.resize(id + 1);
    g.持ち物.at(id) = std::max(count, 0);
}

void add_count(GameRoot& g, ItemId id, int change) {
    set_count(g, id, count_of(g, id) + change);
}

void add_food(GameRoot& g, ItemId id) {
    add_food(g, id, g.アイテムマスタ[id].kigen);
}

void add_food(GameRoot& g, ItemId id, double days_left) {
    g.食べ物詳細.push_back({id, days_left});
    g.g_総カロリー += g.アイテムマスタ[id].体力回復量;
}

void remove_food_at(GameRoot& g, int index) {
    // The entry's nourishment must be read before the erase, after which the index names another
    // entry or none.
    g.g_総カロリー -= g.アイテムマスタ[g.食べ物詳細.at(index).id].体力回復量;
    base::erase_at(g.食べ物詳細, index);
}

bool remove_first_food(GameRoot& g, ItemId id) {
    // Takes the earliest entry in the list, however many days it has left.
    const auto food = base::find(g.食べ物詳細, id, &FoodInstance::id);
    if (food == g.食べ物詳細.end()) return false;
    remove_food_at(g, static_cast<int>(food - g.食べ物詳細.begin()));
    return true;
}

int food_count(const GameRoot& g, ItemId id) {
    return base::count(g.食べ物詳細, id, &FoodInstance::id);
}

void add_tool(GameRoot& g, ItemId id) {
    add_tool(g, id, g.アイテムマスタ[id].耐久);
}

void add_tool(GameRoot& g, ItemId id, int durability) {
    g.道具詳細.push_back({.id = id, .耐久 = durability});
}

std::string 装備名取得(const GameRoot& g, Slot slot) {
    const ToolInstance* piece = body::equipped(g, slot);
    if (!piece) return {};
    return base::cat(g.アイテムマスタ[piece->id].name, body::enhancement_mark(piece->強化量));
}

bool 有限アイテムチェック(GameRoot& g, ItemId id) {
    if (!g.アイテムマスタ[id].有限アイテム) return true;
    if (is_used_up(g, id)) return false;
    int& left = g.g_有限アイテムobj[id];
    // The last unit turns the stock from 1 to 0 and then to the used-up mark, yet this call still
    // succeeds; the next one fails.
    if (--left == 0) left = used_up;
    return true;
}

bool is_used_up(const GameRoot& g, ItemId id) {
    if (!g.アイテムマスタ[id].有限アイテム) return false;
    const auto stock = g.g_有限アイテムobj.find(id);
    // A limited item without a stock entry counts as used up. That is also why the lookup in
    // 有限アイテムチェック finds an existing entry.
    return stock == g.g_有限アイテムobj.end() || stock->second <= 0;
}

void icチェック(GameRoot& g, ItemId id) {
    const ItemMasterRecord& item = g.アイテムマスタ[id];
    CollectionEntry* entry = collection_entry(g, item);
    // The update flag is raised only for a first find, and never for a category already marked
    // complete.
    if (!entry || entry->f || g.g_icコンプobj.contains(core::ic_type変換obj(item.ic_type))) return;
    entry->f = true;
    g.g_ic更新要フラグ = true;
}

void シール条件判定用_アイテムカウント(GameRoot& g, ItemId id) {
    ++g.g_取得アイテム数obj[id];
}

void レア度チェック(GameRoot& g, ItemId id) {
    const ItemMasterRecord& item = g.アイテムマスタ[id];
    const CollectionEntry* entry = collection_entry(g, item);
    // Only finds of rarity S or H reach the diary, and facilities are left out even then. Repeated
    // finds are noted again, as the collection flag is not consulted.
    if (!entry || item.設備 || !base::is_one_of(entry->rarity, "S", "H")) return;
    mind::rec(g, "ge_ri", {.id = id}, core::日時分算出(g, g.g_object.日記用加算時間));
}

void シール条件判定用_討伐カウント(GameRoot& g, AnimalId id) {
    ++g.g_討伐動物数obj[id];
}

}  // namespace world
