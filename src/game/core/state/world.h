// The state that world/ owns: the island, what she carries, the facilities in use, the encounter
// pools and the journey in hand. A default WorldState is the state of a fresh run, except for
// `持ち物` and `g_有限アイテムobj`, which come from the item master.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/fields.h"
#include "base/list.h"
#include "game/core/item.h"
#include "game/core/script.h"
#include "game/core/state/cell.h"
#include "game/core/state/codes.h"

struct WaterSource {
    SpecialTerrain 特殊地形id = SpecialTerrain::none;
    double 量 = 0;
    double 要探索度 = 0;  // found once the cell's exploration degree exceeds this
    bool 発見有無 = false;
    FIELDS(特殊地形id, 量, 要探索度, 発見有無)
};

// How many cells of one terrain were entered, and raised to levels 2 and 3, while that counted.
struct ProficiencyCounts {
    int lv1 = 0;
    int lv2 = 0;
    int lv3 = 0;
    FIELDS(lv1, lv2, lv3)
};

struct FoodInstance {
    ItemId id = 0;
    double days_left = 0;

    bool operator==(const FoodInstance&) const = default;
    FIELDS(id, days_left)
};

struct DigestionEntry {
    double val = 0;  // still to be digested
    int t = 0;       // minutes until it falls due
    FIELDS(val, t)
};

struct PendingBird {
    int id = 0;  // species
    int t = 0;   // absolute minute of arrival
    FIELDS(id, t)
};

enum class FacilityKind { シェルター, 罠type, 見晴台, たき火, トイレ, シャワー, ベッド, 採水設備, 災害制御 };

struct FacilityInUse {
    ItemId id = 0;    // 0 when there is none
    int 耐久 = 0;     // as it stood when the facility was chosen
    int pointer = 0;  // index into the cell's `設置物リスト`, or into its `罠リスト` for a trap
    FIELDS(id, 耐久, pointer)
};

struct FacilitiesInUse {
    FacilityInUse シェルター, 罠type, 見晴台, たき火, トイレ, シャワー, ベッド, 採水設備, 災害制御;
    FIELDS(シェルター, 罠type, 見晴台, たき火, トイレ, シャワー, ベッド, 採水設備, 災害制御)
};

// What one kind of facility gave in a day, or left behind when it was lost.
struct Produce {
    ItemId facility = 0;
    std::vector<ItemCount> goods;
    FIELDS(facility, goods)
};

struct RatDamageState {
    int num = 0;                // visits in the run
    int dmg_day_num = 0;        // visits in the present streak
    int first_day = 0;          // the day they first ate something; 0 for never
    int first_dmg_d = 0;        // base amount of the streak
    int first_dmg_day_num = 0;  // whole days of stay when the streak began
    int stay_day_num1 = 0;      // nights of a long stay before the rats' first day
    int p = 0;                  // base of the chance that they return
    int base_p = 5;             // what `p` goes back to after a visit
    bool expl_mes_flag = false;
    Script mes_arr;  // waiting to be told
    FIELDS(num, dmg_day_num, first_day, first_dmg_d, first_dmg_day_num, stay_day_num1, p, base_p,
           expl_mes_flag, mes_arr)
};

enum class EncounterKind { nothing = 0, material, food, animal, stumble, remains, rival };

// A journey is walked half in the cell of departure and half in the destination.
struct TravelHalf {
    int 必要歩数 = 0;
    double 歩数実績 = 0;
    int 迷う確率 = 0;  // percent
    int 迷い回数 = 0;
};

enum class TravelStage { 前半, 後半 };

struct TravelState {
    std::vector<ItemCount> 迷防アイテム表示用arr;
    Cell key;    // where `g_移動回数arr` remembers this route
    int AB = 0;  // which of its two counters belongs to the half being walked
    TravelHalf 前半;
    TravelHalf 後半;
    int 必要歩数理論値 = 0;  // expected steps of the whole way
    int 移動経験num = 0;
    TravelStage 移動中地点 = TravelStage::前半;
    Cell 移動前;  // the cell of departure
};

struct WorldState {
    // The island.
    CellGrid<Terrain> マップ{};
    PerCell<bool> りびーる{};  // drawn on the map
    int g_りびーるp = 0;
    int 現在地x = 0;
    int 現在地y = 0;
    Terrain 今の地形 = Terrain::landing;
    int 漂着地x = 0;
    int 漂着地y = 0;
    PerCell<std::vector<WaterSource>> g_水源地点;
    std::vector<int> g_特殊地形pointer_arr;        // found sources: indexes into the current cell's list
    std::vector<int> g_未発見特殊地形pointer_arr;  // and those still hidden
    PerCell<double> g_山特殊地形チェックarr =
        base::filled<PerCell<double>>(100);  // degree of the next look-down

    // Exploration.
    PerCell<double> g_地点別探索度{};
    double g_前回探索度 = 0;  // of the current cell, before the latest gain
    int g_探索lv = 1;
    PerCell<int> g_探索lvmes表示済obj{};  // highest level announced; 0 for none
    CellGrid<int> g_地点別探索実績 =
        base::filled<CellGrid<int>>(base::filled<std::array<int, core::一辺 + 1>>(1));
    std::array<int, 6> g_探索lv解禁arr{1, 1, 1, 1, 1, 1};  // proficiency stage by terrain
    std::array<ProficiencyCounts, 6> g_探索lv実績arr;
    std::array<double, 6> g_探索能力arr{1, 1, 1, 1, 1, 1};  // gain multiplier by terrain
    int g_ex_time = 20;                                     // minutes of one exploration
    int g_滞在時間 = 0;                                     // minutes explored since she arrived
    int g_直近転倒履歴 = 0;                                 // the last exploration ended in a stumble
    int くしゃみ = -100;

    // Belongings; change them through world/inventory.h.
    std::vector<int> 持ち物;  // counts of plain items, by item id
    std::vector<FoodInstance> 食べ物詳細;
    int g_総カロリー = 0;
    int g_腐らせ回数 = 0;
    std::map<ItemId, int> g_有限アイテムobj;  // units left on the island; -1 when used up
    std::map<ItemId, int> g_取得アイテム数obj;
    std::map<AnimalId, int> g_討伐動物数obj;
    bool g_ic更新要フラグ = false;  // the collection gained a mark in this run

    std::vector<DigestionEntry> g_腹中arr;
    std::vector<DigestionEntry> g_絶対腹中arr;  // not burnt by effort

    // Facilities and what they attract.
    FacilitiesInUse g_使用設備obj;
    int g_pre_inv_dp = 0;                      // points off the chance of an ambush
    std::vector<Produce> g_回収フラグarr;      // waiting to be handed over
    std::vector<Produce> g_消失回収フラグarr;  // charcoal of lost fires, likewise
    std::vector<ItemId> g_消失設備フラグarr;   // broke while in use, not yet reported
    RatDamageState g_rat_dmg_obj;
    std::vector<PendingBird> g_tori_arr;

    // The encounter pools: three lists rolled in advance and read at one cursor. Not saved.
    std::vector<EncounterKind> encount;
    std::vector<ItemId> g_get_encount;
    std::vector<AnimalId> animal_encount;
    int g_enc_key = 0;
    std::vector<int> g_btr_alive_jk_rank_arr;  // unbeaten rivals: positions in `g_btr_arr`, from 1

    // Travel. The journey itself is not saved.
    Cell 移動先;
    CellGrid<std::array<double, 2>> g_移動回数arr{};  // how well each half of a route is remembered
    TravelState g_obj2;
    int g_直近迷い履歴 = 0;  // steps left on which she cannot get lost

    FIELDS(マップ, りびーる, g_りびーるp, 現在地x, 現在地y, 今の地形, 漂着地x, 漂着地y, g_水源地点,
           g_特殊地形pointer_arr, g_未発見特殊地形pointer_arr, g_山特殊地形チェックarr, g_地点別探索度,
           g_前回探索度, g_探索lv, g_探索lvmes表示済obj, g_地点別探索実績, g_探索lv解禁arr, g_探索lv実績arr,
           g_探索能力arr, g_ex_time, g_滞在時間, g_直近転倒履歴, くしゃみ, 持ち物, 食べ物詳細, g_総カロリー,
           g_腐らせ回数, g_有限アイテムobj, g_取得アイテム数obj, g_討伐動物数obj, g_ic更新要フラグ, g_腹中arr,
           g_絶対腹中arr, g_使用設備obj, g_pre_inv_dp, g_回収フラグarr, g_消失回収フラグarr,
           g_消失設備フラグarr, g_rat_dmg_obj, g_tori_arr, g_enc_key, 移動先, g_移動回数arr)
};

// Stamina, moisture and sleep as they stood before an action's costs.
struct KeptVitals {
    int 体力 = 0;
    double 渇き = 0;
    double 睡眠 = 0;
};

struct WorldAction {
    std::vector<ItemId> 取得物;  // found by this action
    ItemId evアイテムid = 0;     // the story item among them
    bool 現在地初 = false;       // the cell reached its new level for the first time
    bool 湧き水 = false;         // a spring was found
    bool 湖 = false;             // a lake was found
    bool 虹 = false;             // a rainbow was seen
    bool つまずき = false;       // she stumbled; the cursor may rest on a stumble slot without it
    Script 復活mes;              // prepared by `お守り判定`
    KeptVitals 退避ステarr;
    bool throw_ban = false;             // no throwing in the coming battle
    int alive_jk_rank_arr_pointer = 0;  // the rival met: index into `g_btr_alive_jk_rank_arr`
    int btr_jk_no_pointer = 0;          // and into `g_btr_arr`
};
