#include "game/mind/scales.h"

#include <algorithm>
#include <cmath>

#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"

namespace mind {
namespace {

using Values = EmotionIntensities;
using Bounds = core::IntensityBounds;
using Club = ClubEmotionFactors;

struct ScaleFields {
    const char* name;
    double Values::*value;
    int Bounds::*bound;
    double Club::*rise;
    double Club::*fall;
};

constexpr Table<Scale, ScaleFields, 0, 8> fields{{{
    {"穏やか", &Values::穏やか, &Bounds::穏やか, &Club::穏やか_p, &Club::穏やか_m},
    {"必死", &Values::必死, &Bounds::必死, &Club::必死_p, &Club::必死_m},
    {"慎重", &Values::慎重, &Bounds::慎重, &Club::慎重_p, &Club::慎重_m},
    {"現実逃避", &Values::現実逃避, &Bounds::現実逃避, &Club::現実逃避_p, &Club::現実逃避_m},
    {"退屈", &Values::退屈, &Bounds::退屈, &Club::退屈_p, &Club::退屈_m},
    {"錯乱", &Values::錯乱, &Bounds::錯乱, &Club::錯乱_p, &Club::錯乱_m},
    {"孤独", &Values::孤独, &Bounds::孤独, &Club::孤独_p, &Club::孤独_m},
    {"野性", &Values::野性, &Bounds::野性, &Club::野性_p, &Club::野性_m},
    {"集中", &Values::集中, &Bounds::集中, &Club::集中_p, &Club::集中_m},
}}};

constexpr int last_tame_day = 3;

double highest(Scale scale) {
    return core::g_感情強度max.*fields[scale].bound;
}

}  // namespace

const char* scale_name(Scale scale) {
    return fields[scale].name;
}

double& intensity(GameRoot& g, Scale scale) {
    return g.g_感情強度obj.*fields[scale].value;
}

double lowest(Scale scale) {
    return core::g_感情強度min.*fields[scale].bound;
}

double magnitude(GameRoot& g, Scale scale) {
    return std::abs(intensity(g, scale));
}

double rise_factor(const GameRoot& g, Scale scale) {
    return g.g_f.*fields[scale].rise;
}

double fall_factor(const GameRoot& g, Scale scale) {
    return g.g_f.*fields[scale].fall;
}

double relief_factor(const GameRoot& g) {
    return g.g_gameinfo.hard_mode ? g.m_hardmode_adj_p.feel : 1;
}

void raise(GameRoot& g, Scale scale, double amount) {
    intensity(g, scale) += core::sg2(amount);
}

void lower(GameRoot& g, Scale scale, double amount) {
    intensity(g, scale) -= core::sg2(amount);
}

void 強度閾値チェック(GameRoot& g) {
    for (const Scale scale : all_scales)
        intensity(g, scale) = std::clamp(intensity(g, scale), lowest(scale), highest(scale));
    if (g.日数 <= last_tame_day) g.g_感情強度obj.野性 = lowest(Scale::野性);
}

}  // namespace mind
