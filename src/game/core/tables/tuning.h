// The numbers that steer the rules and never change in play. A name that begins with an underscore is
// copied into the run's field of the same name when its illness or disaster begins.
#pragma once

#include <array>
#include <string_view>

#include "game/core/grid.h"
#include "game/core/table.h"

namespace core {

// Sizes: lines of a message page. The fields of a ranking row are the protocol's (protocol/rankings.h).
inline constexpr int MSG_NUMLINES = 3;
inline constexpr int m_日記数 = 20;  // action records kept for the diary

// Disasters.
inline constexpr int _嵐の体力消耗量 = 20;
inline constexpr int _災害による敵ステ変化割合 = 25;     // percent
inline constexpr int _日照りによる敵ステ変化割合 = -40;  // percent

// Growth. A rise needs this fraction of the present maximum in experience, times the growth rate.
struct ExperienceFractions {
    double hp = 0.1;
    double st = 0.4;
    double ag = 0.4;
    double de = 0.25;
    double co = 0.25;
    double heart = 0.2;
};
inline constexpr ExperienceFractions m_必要exp_p;
inline constexpr int m_最低成長率 = 2;  // the largest, and so slowest, growth rate

// Illness. Each 減少値 is the percentage of the maximum that remains.
inline constexpr double _腹痛による体力回復妨害 = 0.5;
inline constexpr double _腹痛による潤い回復妨害 = 0.8;
inline constexpr int _腹痛による腕力減少値 = 50;
inline constexpr int _腹痛による敏捷性減少値 = 60;
inline constexpr double _風邪による体力消費割合 = 0.05;
inline constexpr int _風邪による腕力減少値 = 60;
inline constexpr int _風邪による敏捷性減少値 = 50;
inline constexpr int _風邪限界値 = -50;  // lower bounds, before resistance
inline constexpr int _腹痛限界値 = -50;
inline constexpr int _幻覚限界値 = 0;
inline constexpr int _風邪上限値 = 100;
inline constexpr int _腹痛上限値 = 150;

// By a level from 0, for none, to 3.
template <class Value>
using ByLevel = Numbered<Value, 0, 3>;

struct PoisonHours {
    int base;
    int range;  // of the draw that is added
};
inline constexpr ByLevel<PoisonHours> m_毒時間arr{{{{0, 0}, {0, 4}, {4, 24}, {24, 72}}}};
inline constexpr ByLevel<int> m_毒ダメージ{{0, 3, 6, 12}};
inline constexpr ByLevel<int> m_睡眠中毒ダメージ{{0, 20, 40, 80}};
inline constexpr ByLevel<int> m_毒による腕力減少値{{100, 95, 90, 80}};
inline constexpr ByLevel<int> m_毒による敏捷性減少値{{100, 90, 80, 70}};
inline constexpr ByLevel<int> m_幻覚による腕力減少値{{100, 60, 40, 20}};
inline constexpr ByLevel<int> m_幻覚による敏捷性減少値{{100, 60, 40, 20}};
inline constexpr ByLevel<int> m_幻覚による器用料理減少値{{100, 80, 60, 40}};
inline constexpr ByLevel<int> m_幻覚値arr{{0, 20, 40, 80}};

// Emotions.
inline constexpr int m_製作料理時間最大 = 200;  // the minutes of work that strain her the most

struct IntensityBounds {
    int 穏やか, 必死, 慎重, 現実逃避, 退屈, 錯乱, 孤独, 野性, 集中;
};
inline constexpr IntensityBounds g_感情強度min{-10, -20, -10, -10, -10, 0, -10, -10, 0};
inline constexpr IntensityBounds g_感情強度max{80, 40, 40, 40, 40, 40, 60, 60, 40};

// A code reads: "p" good or "m" bad, the family's letter, then "s" for the first stage or "m" for the
// deeper one. "mx" is a bad emotion of no family.
struct EmotionClass {
    std::string_view emotion;
    std::string_view code;
};
struct EmotionClasses {
    std::array<EmotionClass, 5> plus{
        {{"穏やか", "pos"}, {"ご機嫌", "pom"}, {"夢見がち", "pom"}, {"集中", "pks"}, {"覚醒", "pkm"}}};
    std::array<EmotionClass, 10> minus{{{"必死", "mx"},
                                        {"慎重", "mss"},
                                        {"警戒", "msm"},
                                        {"現実逃避", "mes"},
                                        {"自暴自棄", "mem"},
                                        {"退屈", "mts"},
                                        {"錯乱", "mx"},
                                        {"寂しい", "mx"},
                                        {"野生化", "mx"},
                                        {"無気力", "mtm"}}};
};
inline constexpr EmotionClasses m_感情分類obj;

// Exploration.
inline constexpr std::array マップ用地形データ = all_terrains;  // inland cells draw from entries 1 to 3

struct ExplorationSteps {
    int 増加 = 1;
    int 増加rnd幅 = 2;
};
inline constexpr ExplorationSteps m_探索度関連単位;

// The exploration degree at which a cell reaches levels 1 to 6.
inline constexpr ByTerrain<Numbered<int, 1, 6>> m_探索lv閾値{{{
    {{0, 400, 2000, 24000, 30000, 40000}},
    {{0, 500, 2500, 40000, 46000, 56000}},
    {{0, 700, 3000, 48000, 56000, 66000}},
    {{0, 600, 3000, 48000, 56000, 66000}},
    {{0, 250, 1600, 24000, 30000, 40000}},
    {{0, 700, 4000, 48000, 54000, 64000}},
}}};

// Factors on every exploration gain.
inline constexpr Numbered<double, 1, 3> m_探索能力obj{{1, 1.2, 1.5}};
inline constexpr ByTimeBand<double> m_探索度補正_昼夜obj{{1, 0.1}};

struct LookoutEffects {
    ByLevel<int> 取得pup{{0, 10, 20, 30}};             // added to the chance of a find
    ByLevel<double> 探索cost減p{{0, 0.15, 0.3, 0.5}};  // the share of exploring time saved
    ByLevel<int> 探索効率up量{{0, 4, 10, 20}};         // added to the base of every gain
};
inline constexpr LookoutEffects m_見晴obj;

struct StrategyEffect {
    double p_exp;  // factor on exploration gain
    double p_get;  // factor on the chance of a find
};
inline constexpr Numbered<StrategyEffect, 0, 4> g_strat_ef_arr{
    {{{1, 1}, {1.4, 1.2}, {1.4, 1.2}, {1.4, 0.1}, {5, 0.1}}}};
inline constexpr Numbered<int, 0, 4> m_strat_cost_obj{{0, 25, 25, 50, 50}};  // heart points

// The chance in percent of losing the way: by terrain, by exploration level, and by how often she has
// lost it already on this half of the journey.
inline constexpr ByTerrain<Numbered<Numbered<int, 0, 4>, 1, 3>> m_迷うp_obj{{{
    {{{{{0, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0}}}}},
    {{{{{10, 5, 3, 1, 1}}, {{5, 3, 2, 1, 0}}, {{3, 2, 1, 0, 0}}}}},
    {{{{{20, 15, 10, 5, 3}}, {{15, 10, 5, 3, 1}}, {{10, 5, 3, 1, 1}}}}},
    {{{{{15, 10, 5, 4, 1}}, {{10, 5, 3, 1, 1}}, {{5, 3, 2, 1, 1}}}}},
    {{{{{0, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0}}, {{0, 0, 0, 0, 0}}}}},
    {{{{{30, 20, 10, 5, 4}}, {{20, 10, 5, 4, 1}}, {{10, 5, 3, 1, 1}}}}},
}}};

// The chance in percent of each rarity bucket.
inline constexpr std::array レアリティ{65, 20, 10, 4, 1};

// Equipment and damage.
inline constexpr double _弓道部付加_攻撃 = 1.2;  // the archery club's factors on a bow
inline constexpr double _弓道部付加_敏捷性 = 1.2;
inline constexpr Numbered<int, 1, 4> m_防寒装備obj{{20, 30, 40, 60}};  // by `防寒lv`

struct DamagePictureRule {
    std::array<double, 2> 閾値p_arr{0.7, 0.3};  // fractions of the maximum stamina
    std::array<int, 2> 表示p_arr{20, 80};       // percent: after one big hit, and on crossing a fraction
};
inline constexpr DamagePictureRule m_strip_obj;

}  // namespace core
