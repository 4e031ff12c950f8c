// One entry of the item catalogue that the server sends at start-up. Whatever does not apply to an
// item is 0, false or empty.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/requirements.h"
#include "game/core/state/codes.h"

struct ItemCount {
    ItemId id = 0;
    int count = 0;

    bool operator==(const ItemCount&) const = default;
    FIELDS(id, count)
};

struct ItemChance {
    ItemId id = 0;
    int percent = 0;

    bool operator==(const ItemChance&) const = default;
};

enum class EquipSlot { none = 0, weapon = 1, armour = 2 };
enum class FoodForm { eaten = 0, eaten_and_drunk = 1, drunk = 2 };
enum class CookingKind { none = 0, 煮炊き = 1, 焼き = 2, 創作 = 3 };

// What food or an animal's attack may inflict: chances in percent, and levels from 1 to 3.
struct Toxins {
    int 毒p = 0;
    int 毒lv = 0;
    int 幻覚p = 0;
    int 幻覚lv = 0;
};

struct RecipeTraits {
    bool 製作 = false;  // it is crafted
    bool 料理 = false;  // it is cooked
    CookingKind 料理タイプ = CookingKind::none;
    int 必要器用さ = 0;
    int 必要料理の腕 = 0;
    std::vector<ItemCount> 必要素材;
    ToolRequirementList 消費道具;
    ToolRequirementList 消費設備;
    std::optional<ConditionList> 地形条件;
    std::optional<ConditionList> 天候条件;
    std::optional<ConditionList> 災害条件;
    std::optional<ConditionList> 時間帯条件;
    std::optional<WaterRequirement> 必要水;
    struct Cost {
        int minutes = 0;
        int stamina = 0;
    } cost;
    struct Experience {
        int dexterity = 0;
        int cooking = 0;
    } exp;
    bool exclude_bonus = false;     // no bonus for the first one made
    ItemId 別製作料理id = 0;        // making it yields this item instead,
    int 別製作料理数単位 = 0;       // in this many units
    int 道具0 = 0;                  // its place among the tool recipes; 0 when it is not one
    bool リスト名称黒塗り = false;  // its name is hidden when the recipe is disclosed
};

// A facility has a level above 0 in the one kind that it is of.
struct FacilityTraits {
    bool 設備 = false;
    int 罠lv = 0;
    int 罠type = 0;  // 1 for the odd levels, 2 for the even
    int シェルター = 0;
    int ベッド = 0;
    int たき火 = 0;
    int トイレ = 0;
    int シャワー = 0;
    int 見晴台 = 0;
    int 採水設備 = 0;
    int 脱出設備 = 0;
    int 災害制御 = 0;
    struct DisasterEffect {
        double 効果値1 = 0;
    } 災害影響obj;
    int pre_inv = 0;        // 1 for a barrier
    double pre_inv_dp = 0;  // how well it keeps animals out
    double pre_dmg_dp = 0;  // the share of damage that it takes off
    int nes = 0;            // a nest
    int storage = 0;
    double rat_def_p = 0;     // the share of food that a store keeps from rats
    double food_limit_p = 0;  // and how much it slows spoiling
};

struct EquipmentTraits {
    EquipSlot 装備 = EquipSlot::none;
    int armo_type = 0;  // the weapon type
    int st効果 = 0;
    int df効果 = 0;
    int ag効果 = 0;
    bool knife = false;
    bool 投げ = false;
    int 投げarmo_type = 0;  // the weapon type when it is thrown
    int 雨防御効果 = 0;
    double 風邪p増加量低減p = 0;
    int 防寒lv = 0;
    int mos = 0;  // 1 to 4 keep animals away, -1 to -3 draw them
    int prev_overheat_lv = 0;
    double jks_d = 0;                // added to the JK score of every action while it is worn
    bool safety_only_equip = false;  // never carried by rivals or left in remains
    std::vector<int> 変性p;          // crafting turns the weapon, with each of these chances,
    std::vector<ItemId> 変性id;      // into the item at the same position
};

// A name that ends in `_p` or `p` is the chance, in percent, of the effect beside it.
struct FoodTraits : Toxins {
    bool 飲食可否 = false;
    FoodForm 形状 = FoodForm::eaten;
    int 体力回復量 = 0;
    int 潤い回復量 = 0;
    int 腹痛上昇値 = 0;
    bool 加工品 = false;      // rats take unprocessed food first
    bool rat_target = false;  // rats spare it

    int 風邪確率低下量 = 0;
    int 風邪回復量 = 0;
    int 毒回復lv = 0;
    int 幻覚回復lv = 0;
    int 腹痛p回復量 = 0;
    int 腹痛回復量 = 0;

    int hp_up_p = 0, hp_up = 0;
    int st_up_p = 0, st_up = 0;
    int ag_up_p = 0, ag_up = 0;
    int de_up_p = 0, de_up = 0;
    int co_up_p = 0, co_up = 0;
    int 風邪抵抗_up_p = 0, 風邪抵抗_up = 0;
    int water_up_p = 0, water_up = 0;
    int 落着効果lv = 0;
    int 高揚効果lv = 0;
    int 温まり効果p = 0, 温まり効果lv = 0, 温まり効果m = 0;  // `m` is how many minutes it lasts
    int 寒さ効果p = 0, 寒さ効果lv = 0, 寒さ効果m = 0;
    double jkpup_p = 0, jkpup_dp = 0;
    double jkpup12_p = 0, jkpup_d = 0;
    double jkpup_p2 = 0, hp_up2 = 0;
};

struct ItemMasterRecord : RecipeTraits, FacilityTraits, EquipmentTraits, FoodTraits {
    ItemId id = 0;
    std::string name;
    std::string 説明;
    std::string 単位;  // the counter word after a quantity
    int kigen = 0;     // days before it spoils
    int 耐久 = 0;
    int 容量 = 0;  // above 0 for a water container
    bool 道具 = false;
    int 釣具 = 0;               // fishing-tool level, 1 to 3
    int 迷防 = 0;               // how well a tool keeps her from getting lost
    bool 有限アイテム = false;  // the island holds only so many
    bool evアイテム = false;    // it belongs to a story

    int ic_id = 0;    // its number in the collection
    int ic_type = 0;  // 0 when it is not collected
    int order = 0;    // its place in the whole collection, and in its category; set after the build
    int sub_order = 0;
};
