/*
 * Turns the item text into records and the tables derived from them, in two passes over the same
 * rows. The first appends one record per row after the blank one that `Masters` starts with, so
 * that a record's index equals its id, and enters each item that is not a hole into the tables.
 * The second checks the ids that items name, which can only be done once all records are in. A
 * MalformedField can leave `masters` partly filled, so the caller must be ready to discard it.
 */
#include "game/core/item_master.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/item_fields.h"
#include "game/core/tables/collection.h"

namespace core {
namespace {

namespace field = item_field;

constexpr int band_count = 3;
constexpr int rod_level_count = 3;
constexpr int umbrella_type = 8;

// An item of a special terrain enters that terrain's table alone, food or not. Only an ordinary
// item is sorted by whether it can be eaten. The fishing classes are entered separately and take
// no account of either.
void enter_finds(const MasterRow& row, const ItemMasterRecord& item, Masters& masters) {
    const SpecialTerrain special = row.special_terrain(field::special_terrain);
    ItemEncounters& ordinary = item.飲食可否 ? masters.m_i食べ物エンカウント : masters.m_iエンカウント;
    ItemEncounters& table =
        special == SpecialTerrain::none ? ordinary : masters.m_特殊地形限定アイテムenc[special];

    constexpr int terrain_count = base::count(all_terrains);
    // The classes run through all terrains of band 1, then those of band 2, then band 3. Place
    // terrain_count + 2, for example, is the terrain with code 2 in band 2.
    row.enter_by_class(field::find_classes, band_count * terrain_count, [&](int place) -> RarityBuckets& {
        return table[Terrain{place % terrain_count}][place / terrain_count + 1];
    });
    row.enter_by_class(field::fishing_classes, rod_level_count,
                       [&](int place) -> RarityBuckets& { return masters.m_釣りエンカウント[place + 1]; });
}

// The bounds keep the cast within the codes of `all_terrains`; an empty token counts as code 0.
std::optional<Terrain> terrain_or_any(std::string_view token) {
    if (token == "n") return std::nullopt;
    return Terrain{int_token(token, base::code(all_terrains.front()), base::code(all_terrains.back()))};
}

void add_condition(PendingRecipeEntry& entry, int kind, std::string_view a, std::string_view b) {
    ++entry.f;
    switch (kind) {
        case 1:
            entry.cond1 = int_token(a);
            break;
        case 2:
            entry.cond2.push_back(int_token(a));
            break;
        case 3:
            // The terrain comes first in the text and the level second, the reverse of the struct:
            // "3 n 5" asks for level 5 in any terrain.
            entry.cond3.push_back({int_token(b), terrain_or_any(a)});
            break;
        case 4:
            entry.cond4 = int_token(a);
            break;
        case 5:
            entry.cond5 = int_token(a);
            break;
        case 6:
            entry.cond6.push_back({int_token(a), int_token(b)});
            break;
        case 7:
            entry.cond7 = int_token(a);
            break;
        case 8:
            entry.cond8.push_back({int_token(a), int_token(b)});
            break;
        default:
            break;
    }
}

// The field holds triples of a kind and two values. "2 17 0" gives `f` = 1 and item 17 in `cond2`.
// Parsing inside `read` adds the record and field to an error in any token.
PendingRecipeEntry pending_craft(const MasterRow& row, const ItemMasterRecord& item) {
    return row.read(field::disclosure, [&](std::string_view text) {
        PendingRecipeEntry entry{.id = item.id, .skill = item.必要器用さ};
        const Tokens tokens = tokens_of(text, 3);
        for (std::size_t i = 0; i < tokens.size(); i += 3) {
            add_condition(entry, int_token(tokens[i]), tokens[i + 1], tokens[i + 2]);
        }
        return entry;
    });
}

// A plain recipe waits in every list that it belongs to, a special one only in the first.
void enter_craft(const PendingRecipeEntry& entry, const ItemMasterRecord& item, WaitingRecipes& waiting) {
    const bool special = entry.f > 0;
    WaitingRecipes::Crafts& lists = special ? waiting.特殊 : waiting.製作;
    const bool is_equipment = (item.装備 != EquipSlot::none || item.投げ) && item.armo_type != umbrella_type;
    // The order of these pairs decides where a special recipe waits: one that is both a tool and
    // equipment goes under 道具 alone, while a plain one goes under both.
    for (const auto& [belongs, list] :
         {std::pair{item.道具0 != 0, &lists.道具}, std::pair{item.設備, &lists.設備},
          std::pair{is_equipment, &lists.装備}}) {
        if (!belongs) continue;
        list->push_back(entry);
        if (special) return;
    }
}

void enter_dish(const ItemMasterRecord& item, WaitingRecipes::Dishes& lists) {
    const PendingRecipeEntry entry{.id = item.id, .skill = item.必要料理の腕};
    if (item.料理タイプ == CookingKind::煮炊き) lists.煮炊き.push_back(entry);
    if (item.料理タイプ == CookingKind::焼き) lists.焼き.push_back(entry);
    if (item.料理タイプ == CookingKind::創作) lists.創作.push_back(entry);
}

// What stays hidden until it is found; a value beyond those known hides as the nearest does.
CollectionEntry::Veil veil(int value) {
    using enum CollectionEntry::Veil;
    // The clamp makes the cast valid for any integer: 7 becomes `name` (2) and -1 becomes
    // `description` (0).
    return CollectionEntry::Veil{std::clamp(value, base::code(description), base::code(name))};
}

void enter_collection(const MasterRow& row, const ItemMasterRecord& item, CollectionLists& collection) {
    const int category = ic_type変換obj(item.ic_type);
    // Must come before the lookup below, because the lists are numbered from 1 and have no place
    // for category 0.
    if (category == 0) row.fail(field::collection_type, "not a type of the collection");
    collection[category].push_back({.id = item.id,
                                    .ic_id = item.ic_id,
                                    .viz = veil(row.integer(field::collection_veil)),
                                    .rarity = std::string(collection_categories[category].rarity)});
}

void enter_into_tables(const MasterRow& row, const ItemMasterRecord& item, Masters& masters) {
    enter_finds(row, item, masters);
    if (item.有限アイテム) masters.m_有限アイテムobj[item.id] = row.integer(field::limit);
    if (item.製作) {
        // Gives each craftable item an entry at zero, so the map also lists recipes that have not
        // been made yet.
        masters.m_製作ボーナスarr[item.id] = 0;
        enter_craft(pending_craft(row, item), item, masters.m_開示待ちアイテムobj);
    }
    if (item.料理) {
        masters.m_料理ボーナスarr[item.id] = 0;
        enter_dish(item, masters.m_開示待ちアイテムobj.料理);
    }
    if (item.ic_type > 0) enter_collection(row, item, masters.g_ic_arr);
}

// An item may name one that comes after it, so this waits until all are read.
void check_references(const MasterRow& row, const Master<ItemMasterRecord>& items) {
    // `has` is false for 0, for a negative id, for one past the end and for a hole, so naming any
    // of these is refused.
    const auto require = [&](int field, ItemId id) {
        if (!items.has(id)) row.fail(field, base::cat("there is no item ", id));
    };
    const ItemMasterRecord& item = items[row.id()];
    for (const ItemCount& material : item.必要素材) require(field::materials, material.id);
    for (const ToolRequirementList* list : {&item.消費道具, &item.消費設備}) {
        for (const ToolGroup& group : list->groups) {
            for (const ToolNeed& need : group.needs) require(field::tools, need.id);
        }
    }
    if (item.別製作料理id != 0) require(field::yield, item.別製作料理id);
    for (const ItemId id : item.変性id) require(field::transformations, id);
    // Field 38 also carries cures, so it may be read as disclosure conditions only for an item
    // that is crafted.
    if (!item.製作) return;

    // Parsed afresh from the row, since the first pass filed its copy in one or more lists. Only
    // conditions 2, 6 and 8 hold item ids.
    const PendingRecipeEntry entry = pending_craft(row, item);
    for (const ItemId id : entry.cond2) require(field::disclosure, id);
    for (const auto& held : entry.cond6) require(field::disclosure, held.id);
    for (const auto& held : entry.cond8) require(field::disclosure, held.id);
}

}  // namespace

void アイテムマスタ生成(Masters& masters, std::string_view text) {
    const std::vector<MasterRow> rows = rows_of("item", text, "|", field::count);
    auto& records = masters.アイテムマスタ.records;
    records.reserve(rows.size() + 1);
    for (const MasterRow& row : rows) {
        // A hole still takes up a blank record. If record 2 is a hole, record 3 must stay at index
        // 3, or lookups by id would go astray.
        records.push_back(row.is_hole() ? ItemMasterRecord() : read_item(row));
        if (!row.is_hole()) enter_into_tables(row, records.back(), masters);
    }
    for (const MasterRow& row : rows) check_references(row, masters.アイテムマスタ);
}

}  // namespace core
