// The item and animal catalogues and the tables derived from them. They are built once from the
// server's start-up reply and never saved: a save names items and animals by id only.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/animal.h"
#include "game/core/item.h"
#include "game/core/table.h"

// Records by id. Id 0, a hole and an unknown id all read as a blank record whose own id is 0.
template <class Record>
struct Master {
    std::vector<Record> records{1};

    bool has(int id) const { return (*this)[id].id != 0; }
    const Record& operator[](int id) const {
        return records[id > 0 && id < size() ? static_cast<std::size_t>(id) : 0];
    }
    Record& edit(int id) { return records.at(static_cast<std::size_t>(id)); }
    const std::vector<Record>& all() const { return records; }     // with the blanks
    int size() const { return static_cast<int>(records.size()); }  // the last id and one
};

// Item or animal ids, ascending, from the commonest bucket to the rarest.
using RarityBuckets = std::array<std::vector<int>, 5>;

// By exploration band, and by the level of a fishing tool or the type of a trap.
template <class Value>
using ByBand = Numbered<Value, 1, 3>;

using ItemEncounters = ByTerrain<ByBand<RarityBuckets>>;
using FishEncounters = Numbered<RarityBuckets, 1, 3>;
using AnimalsByBand = ByBand<ByTimeBand<RarityBuckets>>;

using LimitedItemCounts = std::map<ItemId, int>;  // how many the island can still yield
using MadeCounts = std::map<ItemId, int>;         // how often each recipe has been made

// A recipe that waits to be disclosed. A special one must first meet its conditions.
struct PendingRecipeEntry {
    struct Explored {
        int lv = 0;
        std::optional<Terrain> 地形;  // any terrain when absent

        bool operator==(const Explored&) const = default;
        FIELDS(lv, 地形)
    };
    struct Held {
        ItemId id = 0;
        int num = 0;

        bool operator==(const Held&) const = default;
        FIELDS(id, num)
    };

    ItemId id = 0;
    int skill = 0;  // the dexterity or cooking skill that it needs
    int f = 0;      // conditions still open

    std::optional<int> cond1;     // percent of the map revealed
    std::vector<ItemId> cond2;    // items crafted
    std::vector<Explored> cond3;  // exploration levels reached
    std::optional<int> cond4;     // ambushes suffered
    std::optional<int> cond5;     // foods left to rot
    std::vector<Held> cond6;      // items held when she obtains something
    std::optional<int> cond7;     // raids by rats
    std::vector<Held> cond8;      // items held when she sleeps

    FIELDS(id, skill, f, cond1, cond2, cond3, cond4, cond5, cond6, cond7, cond8)
};

struct WaitingRecipes {
    using List = std::vector<PendingRecipeEntry>;
    struct Crafts {
        List 道具, 装備, 設備;
        FIELDS(道具, 装備, 設備)
    };
    struct Dishes {
        List 煮炊き, 焼き, 創作;
        FIELDS(煮炊き, 焼き, 創作)
    };

    Crafts 製作;
    Dishes 料理;
    Crafts 特殊;
    FIELDS(製作, 料理, 特殊)
};

// One item of the player's lifetime collection.
struct CollectionEntry {
    enum class Veil { description = 0, both = 1, name = 2 };

    ItemId id = 0;
    int ic_id = 0;
    bool f = false;                // found
    Veil viz = Veil::description;  // what is hidden until it is found
    std::string rarity;            // "C", "U", "R", "S", "H" or "-"

    FIELDS(id, ic_id, f, viz, rarity)
};

using CollectionLists = Numbered<std::vector<CollectionEntry>, 1, 29>;  // by category

struct Masters {
    Master<ItemMasterRecord> アイテムマスタ;
    ItemEncounters m_iエンカウント;  // materials
    ItemEncounters m_i食べ物エンカウント;
    BySpecialTerrain<ItemEncounters> m_特殊地形限定アイテムenc;
    FishEncounters m_釣りエンカウント;
    LimitedItemCounts m_有限アイテムobj;
    MadeCounts m_製作ボーナスarr;
    MadeCounts m_料理ボーナスarr;
    WaitingRecipes m_開示待ちアイテムobj;
    CollectionLists g_ic_arr;  // its found marks are raised in play

    Master<AnimalMasterRecord> 動物マスタ;
    ByTerrain<AnimalsByBand> m_aエンカウント;
    ByTerrain<BySpecialTerrain<AnimalsByBand>> m_特殊地形aエンカウント;
    ByTerrain<RarityBuckets> m_災害aエンカウント;                // during an insect swarm
    Numbered<ByTerrain<AnimalsByBand>, 1, 3> m_罠aエンカウント;  // by trap type
};
