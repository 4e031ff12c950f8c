// The state that craft/ owns: the records of made things, the recipes that the heroine knows or has
// yet to think of, and what the craft and cook window works out while it is open.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/masters.h"
#include "game/core/script.h"
#include "game/core/state/codes.h"

// One durable thing that she carries: a tool, weapon, armour or throwing item.
struct ToolInstance {
    ItemId id = 0;
    int 耐久 = 0;
    double 強化量 = 0;  // 0, 0.25, 0.5 or 1
    int exp_num = 0;    // of an umbrella: uses in the rain since it last lost durability

    bool operator==(const ToolInstance&) const = default;
    FIELDS(id, 耐久, 強化量, exp_num)
};

// A facility's `pointer` is its index in its cell's list.
struct PlacedFacility {
    ItemId id = 0;
    int 耐久 = 0;

    bool operator==(const PlacedFacility&) const = default;
    FIELDS(id, 耐久)
};

// The uses of one pair of shoes or one anti-lost item. The item itself is counted in `持ち物`.
struct WearCounter {
    ItemId id = 0;
    int able = 0;
    int used = 0;

    bool operator==(const WearCounter&) const = default;
    FIELDS(id, able, used)
};

// The numbers are those of the category buttons.
enum class RecipeCategory { tool = 1, equipment = 2, facility = 3, boiled = 4, grilled = 5, creative = 6 };
enum class RecipeKind { craft, dish };

struct DisclosedRecipes {
    std::set<ItemId> 製作;
    std::set<ItemId> 料理;

    FIELDS(製作, 料理)
};

struct NewRecipeBadges {
    struct Crafts {
        std::vector<ItemId> 道具, 装備, 設備;
        FIELDS(道具, 装備, 設備)
    };
    struct Dishes {
        std::vector<ItemId> 煮炊き, 焼き, 創作;
        FIELDS(煮炊き, 焼き, 創作)
    };

    int 表示期間 = 0;  // day changes left until the marks go
    Crafts 製作;
    Dishes 料理;

    FIELDS(表示期間, 製作, 料理)
};

// By recipe: the units made since its last practice bonus, less one a day down to 0.
using RecipePractice = std::map<ItemId, int>;

struct CraftState {
    std::vector<ToolInstance> 道具詳細;  // never reordered; remove with craft::remove_tools
    std::array<std::vector<PlacedFacility>, 50> 設置物リスト;  // by PointId
    std::vector<WearCounter> g_shoes_arr;                      // the first is worn out next
    std::vector<WearCounter> g_迷防arr;
    std::map<ItemId, int> g_迷防id別数obj;  // units held of each anti-lost item

    MadeCounts 製作ボーナス;
    MadeCounts 料理ボーナス;
    RecipePractice g_製作熟練度;
    RecipePractice g_料理熟練度;

    DisclosedRecipes g_開示アイテムobj;
    WaitingRecipes g_開示待ちアイテムobj;  // `製作` and `料理` stay sorted by skill
    NewRecipeBadges g_開示new表示obj;

    FIELDS(道具詳細, 設置物リスト, g_shoes_arr, g_迷防arr, g_迷防id別数obj, 製作ボーナス, 料理ボーナス,
           g_製作熟練度, g_料理熟練度, g_開示アイテムobj, g_開示待ちアイテムobj, g_開示new表示obj)
};

// One food, tool or facility of the snapshot, with its index in the list that holds it.
struct ResourceUnit {
    int pointer = 0;
    double 期限 = 0;
    int 耐久 = 0;
    double 強化量 = 0;
};

// What she could spend when the window opened. All three lists are indexed by item id.
struct ResourceSnapshot {
    std::vector<std::vector<ResourceUnit>> 資源;  // the last unit of an item is used first
    std::vector<int> 総個数;
    std::vector<int> 総耐久;
    std::array<double, 5> my水量{};                // carried water, by the code of its quality
    WaterQuality 無限水質id = WaterQuality::none;  // the best that the cell offers without limit
};

// What a making will use up, by the positions of the snapshot. No unit is removed twice.
struct ConsumptionPlan {
    struct Material {
        ItemId id = 0;
        int num = 0;                   // of a counted item
        std::optional<int> pointer{};  // of one food, tool or facility

        bool operator==(const Material&) const = default;
    };
    struct Wear {
        ItemId id = 0;
        int pointer = 0;
        bool 削除 = false;  // used up whole
        int 消費量 = 0;     // otherwise, the durability that it loses

        bool operator==(const Wear&) const = default;
    };
    struct Water {
        std::vector<WaterQuality> 水質arr;
        int 量 = 0;
    };

    std::vector<Material> 素材;
    std::vector<Wear> 道具耐久;
    std::vector<Wear> 設備耐久;
    std::optional<Water> 水;  // none when no water is needed, or the cell supplies it
};

struct CraftAction : ResourceSnapshot {
    // The window.
    int new_no = 0;        // badges on the category buttons
    int new_num = 0;       // NEW marks on the list's page
    int ch_num = 0;        // check marks on the list's page
    int m_no = 0;          // headings of the recipe window
    int l_no = 0;          // and its rows
    int 推定所要時間 = 0;  // minutes for one; 0 while no estimate is shown
    std::string exp_str;   // the explanation that precedes the estimate

    // The choice.
    ItemId 選択アイテムid = 0;  // the recipe, or the food to eat
    ConsumptionPlan 削除候補obj;
    int makecook_num = 0;
    int makecook_max = 0;
    bool now_updown_stat = false;  // the next step of the quantity goes up

    // The making.
    ItemId base_id = 0;  // the recipe carried out; `id` is what came of it
    int 体力減少値 = 0;
    int 所要時間 = 0;
    int 必要器用さ = 0;
    int 必要料理の腕 = 0;
    bool 余裕 = false;  // the craft was easy for her
    bool 上手くできた = false;
    bool 初作 = false;

    // An insight that came of it, and the one-time explanations that are now due.
    Script 開示mes;
    bool 開示_同種 = false;
    bool 開示_特殊 = false;
};
