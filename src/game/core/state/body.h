// The state that body/ owns: her water, her equipment, her birds, what she has learned of the risk
// of resting, and what a meal, a drink or a rest works out.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/script.h"
#include "game/core/state/codes.h"

struct WaterContainer {
    ItemId 入れ物id = 0;
    WaterQuality 水質 = WaterQuality::none;
    double 量 = 0;  // a real, because she drinks exactly the moisture that she lacks
    int no = 0;     // the number of containers held once it was added
    bool 空 = true;
    int 耐久 = 0;

    bool operator==(const WaterContainer&) const = default;
    FIELDS(入れ物id, 水質, 量, no, 空, 耐久)
};

enum class Slot { weapon = 0, armour = 1 };

// Indexes into `道具詳細`.
struct EquipmentSlots {
    std::optional<int> weapon;
    std::optional<int> armour;

    bool operator==(const EquipmentSlots&) const = default;
    FIELDS(weapon, armour)
};

// A bird that keeps her company and may take a blow for her.
struct CompanionBird {
    int id = 0;  // its kind, 1 to 8
    std::string name;
    int hp = 0;  // it flies away below 0

    FIELDS(id, name, hp)
};

// The warmth or chill that a meal leaves behind.
struct FoodTimer {
    int lv = 0;
    int 分 = 0;

    FIELDS(lv, 分)
};

struct RiskExperience {
    int attacks = 0;
    int count = 0;

    FIELDS(attacks, count)
};

// Each table is indexed by a facility's level (0 for none), or by the code of a terrain or time band.
struct AmbushRiskMemory {
    std::array<RiskExperience, 8> シェルターlv別{};
    std::array<RiskExperience, 4> シャワーlv別{};
    std::array<RiskExperience, 4> たき火lv別{};
    std::array<RiskExperience, 4> トイレlv別{};
    std::array<RiskExperience, 6> 地形別{};
    std::array<RiskExperience, 3> 時間帯別{};

    FIELDS(シェルターlv別, シャワーlv別, たき火lv別, トイレlv別, 地形別, 時間帯別)
};

// The last three outcomes added to each table, the newest first; 1 is an attack.
struct AmbushRiskHistory {
    using Outcomes = std::array<int, 3>;

    Outcomes シェルターlv別{};
    Outcomes シャワーlv別{};
    Outcomes たき火lv別{};
    Outcomes トイレlv別{};
    Outcomes 地形別{};
    Outcomes 時間帯別{};

    FIELDS(シェルターlv別, シャワーlv別, たき火lv別, トイレlv別, 地形別, 時間帯別)
};

struct BodyState {
    std::vector<WaterContainer> 水入れ容器;  // in no lasting order: lists sort it in place

    EquipmentSlots 装備;
    int 武器攻撃付加 = 0;
    int 武器防御付加 = 0;
    int 武器敏捷性付加 = 0;
    int 防具攻撃付加 = 0;
    int 防具防御付加 = 0;
    int 防具敏捷性付加 = 0;
    int 防寒値 = 0;
    std::array<bool, 2> 壊れたフラグ{};  // by slot: a piece has broken in it

    // Chances, in percent, that a maximum grows.
    int g_最大睡眠上昇p = 0;
    int g_最大衛生上昇p = 0;
    int g_最大潤い上昇p = 0;
    int g_最大便意上昇p = 0;

    FoodTimer g_飲食温まり;
    FoodTimer g_飲食寒さ;

    std::vector<CompanionBird> g_mytori_arr;
    AmbushRiskMemory g_risk_obj;
    AmbushRiskHistory g_risk_his_obj;
    int g_襲撃受け回数 = 0;           // ambushes in her sleep
    bool g_bath_select_flag = false;  // she prefers to wash with drinking water

    FIELDS(水入れ容器, 装備, 武器攻撃付加, 武器防御付加, 武器敏捷性付加, 防具攻撃付加, 防具防御付加,
           防具敏捷性付加, 防寒値, g_最大睡眠上昇p, g_最大衛生上昇p, g_最大潤い上昇p, g_最大便意上昇p,
           g_飲食温まり, g_飲食寒さ, g_mytori_arr, g_risk_obj, g_risk_his_obj, g_襲撃受け回数,
           g_bath_select_flag)
};

// The numbers are those of the source buttons and of the diary.
enum class DrawSource { rain = 1, dew = 2, spring = 3, lake = 4, facility = 5 };

// The numbers are those of the diary.
enum class WashSource {
    none = -1,
    hot_spring = 0,
    shower = 1,
    sea = 2,
    lake = 3,
    spring = 4,
    drinking_water = 5
};

enum class RestKind { sleep, wash, toilet };
enum class RiskGrade { unknown = 0, very_high = 1, high = 2, low = 3, safe = 4 };

struct RiskFeeling {
    RiskGrade grade = RiskGrade::unknown;
    int certainty = 0;  // 0 no idea, 1 in doubt, 2 sure
};

// Whether each way of resting felt less than safe.
struct FeltRisks {
    bool sleep = false;
    bool wash = false;
    bool toilet = false;
};

struct ContainerRow {
    int pointer = 0;   // into `水入れ容器`
    int チェック = 0;  // its place in the order of filling; 0 while it is not ticked
};

struct BodyAction {
    int 経過時間 = 0;
    bool 襲撃 = false;
    bool 投擲不可 = false;  // an ambush leaves her no time to throw
    double マイナス値 = 0;  // her hygiene less this action's loss

    // What the onset rolls of poison and hallucination read.
    int 毒lv = 0;
    double 毒p = 0;
    int 幻覚lv = 0;

    // Drawing water. Both arrays are indexed by the code of the source.
    std::array<bool, 6> 水汲みOK_arr{};
    std::array<std::optional<int>, 6> 水源pointer_arr{};  // into the cell's water sources
    DrawSource mode = DrawSource::rain;
    WaterQuality 取得水質 = WaterQuality::none;
    std::vector<ContainerRow> t水入れ容器;
    int cnt_num = 1;  // the next tick's number

    // The eat and drink window.
    std::map<ItemId, int> 期限切れ数;
    bool e_list_page_left = false;
    bool e_list_page_right = false;
    bool direct_drink_capable_flag = false;
    bool direct_drink_flag = false;
    WaterQuality direct_drink_quality_id = WaterQuality::none;

    // A meal or a drink.
    bool 飲食時 = false;      // a meal, not a drink
    std::optional<int> 個数;  // how many she ate
    int 体力回復量 = 0;       // before her maximum caps it
    int 実体力回復量 = 0;
    double 実渇き回復量 = 0;
    double 渇き回復量 = 0;
    WaterQuality 飲んだ水質 = WaterQuality::none;
    double 腹痛上昇値 = 0;
    Script あたったmes;  // not empty when she got a bad piece

    // Rises that the meal's pages apply.
    int d便意成長 = 0;
    std::vector<int> hp_up_val;  // each stamina page takes the first off
    int st_up_val = 0;
    int ag_up_val = 0;
    int de_up_val = 0;
    int co_up_val = 0;

    // The rest window.
    RiskFeeling 睡眠リスク感覚;
    RiskFeeling 入浴リスク感覚;
    RiskFeeling トイレリスク感覚;
    FeltRisks risk_feel_arr;
    bool 洗体可能 = false;
    bool 飲水有flag = false;
    bool 飲水only = false;
    WashSource 入浴type = WashSource::none;
    WashSource prev_入浴type = WashSource::none;

    // Sleep.
    std::optional<int> 睡眠時間;  // while it is set, the clock ignores her mood
    int 睡眠の質 = 0;
    int シェルターlv = 0;
    bool inシェルター = false;  // a closed one
    bool shooting = false;      // she saw a shooting star
    bool 防具無し = false;
    bool 睡眠中特殊災害flag = false;
    bool 風邪抵抗up = false;
    bool 腹痛抵抗up = false;
    double 孤独値減少量 = 0;

    // A bath.
    int 水選択pointer = 0;  // into `水入れ容器`
    std::optional<int> 入浴_体力減少量;
    std::optional<int> 入浴_渇き減少量;
    std::optional<int> 入浴_睡眠減少量;
    bool 温泉死亡 = false;
    WaterQuality 使用水質 = WaterQuality::none;
    double 前回衛生 = 0;
    int 入浴効果 = 0;
    int 入浴効果_感情 = 0;

    // The toilet.
    bool noguso = false;  // there was none, or no time to reach it
    bool 快便フラグ = false;
    bool 腹痛回復フラグ = false;  // the visit eased a stomach ache
};
