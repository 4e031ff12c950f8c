// The state that turn/ owns: the scene, the clock, the weather, the heroine's body, her illnesses
// and the disasters.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "game/core/state/codes.h"

enum class Scene {
    none = 0,  // no run is in play
    main = 1,  // standing at a cell
    travel = 2,
    battle = 3,
    confirm_return = 4,  // travelling, and asked whether to turn back
};

// Where the heroine is, whatever the scene. A battle or a forced script returns to it.
enum class Whereabouts { at_cell = 0, travelling = 1 };

enum class Thunder { none = 0, scheduled = 1, thundering = 2, struck = 3 };

// A line that hints at the coming weather.
struct SkySign {
    bool f = false;  // it waits to be shown
    int id = 0;
    int t = 0;  // the absolute minute from which it may be shown

    FIELDS(f, id, t)
};

struct Temperature {
    int felt = 0;  // warmth + clothing - cold - wetness
    int warmth = 0;
    int cold = 0;
    int wetness = 0;
    int clothing = 0;

    FIELDS(felt, warmth, cold, wetness, clothing)
};

struct RiseStreak {
    int cnt = 0;     // days in a row with a rise (up to 6) or without one (down to -2)
    bool f = false;  // it has risen today

    FIELDS(cnt, f)
};

struct StatRiseTracker {
    RiseStreak hp, st, ag, de, co;

    FIELDS(hp, st, ag, de, co)
};

struct EquipmentUse {
    ItemId id = 0;  // 0 for an empty slot
    int num = 0;

    FIELDS(id, num)
};

struct IllnessOnset {
    Illness illness = Illness::stomach_ache;
    bool worsened = false;  // she was poisoned or hallucinating already

    bool operator==(const IllnessOnset&) const = default;
};

struct TurnState {
    Scene scene = Scene::main;
    Scene prev_scene = Scene::none;
    Whereabouts g_scene = Whereabouts::at_cell;
    int cmd_page = 1;

    // The clock, and what the day change settles for the day.
    int 日数 = 1;
    int 時間 = 12;
    int 分 = 0;
    TimeBand g_時間帯 = TimeBand::day;
    int 敵強化値 = 0;            // late-game bonus on enemies, 0 to 100
    int g_虹時間 = 0;            // the absolute minute of today's rainbow, or 0
    int 罠チェックパターン = 0;  // which hours spring the traps today, 1 to 3

    // Weather.
    Weather 天候 = Weather::clear;
    Weather g_仮の天候 = Weather::clear;  // biases tomorrow's draw
    Weather g_前日の天候 = Weather::sunny;
    int 日照りフラグ = 0;  // day changes in a row from clear sky to clear sky
    SkySign g_kb_obj;
    Temperature g_温度arr;

    // Meters. Full is good for all of them: a low 便意 is an urgent need.
    int 体力 = 100;
    int 最大体力 = 100;
    double 渇き = 100;
    int 最大渇き = 100;
    double 睡眠 = 100;
    int 最大睡眠 = 100;
    double 衛生 = 100;
    int 最大衛生 = 100;
    int 便意 = 0;
    int 最大便意 = 100;

    // Abilities. The maximum is what she has trained; only `ステータス影響算出` writes the others.
    int 最大腕力 = 10;
    double 腕力 = 10;
    int 最大敏捷性 = 10;
    double 敏捷性 = 10;
    int 最大器用さ = 10;
    double 器用さ = 0;
    int 最大料理の腕 = 10;
    int 料理の腕 = 0;
    int 攻撃力 = 0;
    int 守備力 = 0;

    // Growth.
    double exp体力 = 0;
    double exp腕力 = 0;
    double exp敏捷性 = 0;
    double exp器用さ = 0;
    double exp料理の腕 = 0;
    int g_消費体力 = 0;    // stamina spent since sleep last turned it into growth
    int g_睡眠蓄積値 = 0;  // sleepiness banked by spending heart points
    StatRiseTracker g_ステup間隔obj;
    std::array<std::vector<EquipmentUse>, 2> g_favorite_arr;  // weapons, armour

    // Illness. An onset needs the chance (確率) to be rolled; the value (値) says how long it stays.
    std::vector<Illness> g_病気arr;  // newest first
    double 腹痛値 = 0;
    double 腹痛確率 = 0;
    int 腹痛抵抗値 = 0;
    double 風邪値 = 0;
    double 風邪確率 = -50;
    int 風邪抵抗値 = 0;
    int g_毒lv = 0;
    std::optional<TimeTriplet> g_毒時間arr;  // when the poison ends
    int 毒抵抗値 = 0;
    int g_幻覚lv = 0;
    double 幻覚値 = 0;
    int g_幻覚p = 0;
    int g_幻覚抵抗値 = 0;
    bool g_錠剤服用済 = false;  // a pill was taken, so the next cure of a cold builds no resistance

    // Not saved: a resume rebuilds the flags from the list, and the penalties follow from the flags.
    // Each 減少値 is the percentage that remains and each 妨害 multiplies a recovery.
    bool 腹痛フラグ = false;
    bool 風邪フラグ = false;
    bool 毒フラグ = false;
    bool 幻覚フラグ = false;
    double 腹痛による体力回復妨害 = 1;
    double 腹痛による潤い回復妨害 = 1;
    int 腹痛による腕力減少値 = 100;
    int 腹痛による敏捷性減少値 = 100;
    double 風邪による体力消費割合 = 0;
    int 風邪による腕力減少値 = 100;
    int 風邪による敏捷性減少値 = 100;
    int 毒による体力消費量 = 0;
    int 毒による腕力減少値 = 100;
    int 毒による敏捷性減少値 = 100;
    int 幻覚による腕力減少値 = 100;
    int 幻覚による敏捷性減少値 = 100;
    int 幻覚による器用さ減少値 = 100;
    int 幻覚による料理の腕減少値 = 100;

    // The one disaster, scheduled or in progress.
    Disaster 災害 = Disaster::none;
    bool 災害発生待ちフラグ = false;  // it has not begun yet
    std::optional<TimeTriplet> 災害発生時間;
    std::optional<TimeTriplet> 災害予兆時間;
    std::optional<TimeTriplet> 災害継続残り;  // when it ends
    std::optional<TimeTriplet> 津波到達時間;
    std::optional<TimeTriplet> g_地盤緩みアラート時間;
    std::optional<TimeTriplet> g_飛ばされ時間;  // when the storm winds rise
    bool g_飛ばされflag = false;                // they blow now
    PointId g_嵐発生地点 = 0;
    int 変動災害発生率 = 0;  // daily chance of an earthquake, storm or swarm, in percent
    int g_雨災害発生p = 0;   // chance of a landslide or landslip after a rainy day
    std::optional<TimeTriplet> g_災害影響終了時間arr;  // until then a drought or swarm still thins the finds
    double 災害による敵ステ変化割合 = 0;
    int 嵐の体力消耗量 = 0;
    bool g_津波flag = false;          // a tidal wave waits for the end of a battle on the beach
    bool g_ネズミ発生フラグ = false;  // the next exploration meets fleeing rats

    // A thunderstorm runs beside the disaster.
    Thunder g_雷フラグ = Thunder::none;
    std::optional<TimeTriplet> g_雷発生時間arr;
    std::optional<TimeTriplet> g_雷終了時間arr;
    double g_雷hit_p = 0;
    int g_雷発生p = 0;  // neither saved nor reset: it carries over from run to run

    FIELDS(scene, prev_scene, g_scene, cmd_page, 日数, 時間, 分, g_時間帯, g_虹時間, 罠チェックパターン, 天候,
           g_仮の天候, g_前日の天候, 日照りフラグ, g_kb_obj, g_温度arr, 体力, 最大体力, 渇き, 最大渇き, 睡眠,
           最大睡眠, 衛生, 最大衛生, 便意, 最大便意, 最大腕力, 腕力, 最大敏捷性, 敏捷性, 最大器用さ, 器用さ,
           最大料理の腕, 料理の腕, 攻撃力, 守備力, exp体力, exp腕力, exp敏捷性, exp器用さ, exp料理の腕,
           g_消費体力, g_睡眠蓄積値, g_ステup間隔obj, g_favorite_arr, g_病気arr, 腹痛値, 腹痛確率, 腹痛抵抗値,
           風邪値, 風邪確率, 風邪抵抗値, g_毒lv, g_毒時間arr, 毒抵抗値, g_幻覚lv, 幻覚値, g_幻覚p,
           g_幻覚抵抗値, g_錠剤服用済, 災害, 災害発生待ちフラグ, 災害発生時間, 災害予兆時間, 災害継続残り,
           津波到達時間, g_地盤緩みアラート時間, g_飛ばされ時間, g_飛ばされflag, g_嵐発生地点, 変動災害発生率,
           g_雨災害発生p, g_災害影響終了時間arr, 災害による敵ステ変化割合, 嵐の体力消耗量, g_津波flag,
           g_ネズミ発生フラグ, g_雷フラグ, g_雷発生時間arr, g_雷終了時間arr, g_雷hit_p)
};

struct TurnAction {
    std::optional<int> 経過時間_感情用;  // minutes of the last advance of the clock
    bool 体力減少 = false;               // stamina was lost since its gauge was last drawn

    std::optional<std::vector<IllnessOnset>> 病気発生フラグarr;
    std::optional<std::vector<Illness>> 病気治ったフラグ;
    bool 毒抵抗up = false;
    bool 幻覚抵抗up = false;

    // A disaster whose pages replace the rest of the script sets one of the first three.
    bool 特殊災害 = false;  // she was carried off
    bool mes終了 = false;   // she was killed
    bool 虫の大群終了flag = false;
    bool 嵐海上 = false;  // the storm blew her past the island's edge
};
