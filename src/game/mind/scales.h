// The nine scales beneath the emotions, with their bounds and her club's factors on them.
#pragma once

#include <array>

struct GameRoot;

namespace mind {

enum class Scale { 穏やか, 必死, 慎重, 現実逃避, 退屈, 錯乱, 孤独, 野性, 集中 };

inline constexpr std::array all_scales{Scale::穏やか, Scale::必死, Scale::慎重, Scale::現実逃避, Scale::退屈,
                                       Scale::錯乱,   Scale::孤独, Scale::野性, Scale::集中};

const char* scale_name(Scale scale);
double& intensity(GameRoot& g, Scale scale);
double lowest(Scale scale);

// The absolute value. Most changes are a share of it.
double magnitude(GameRoot& g, Scale scale);

double rise_factor(const GameRoot& g, Scale scale);
double fall_factor(const GameRoot& g, Scale scale);

// The factor on changes for the better: 1, or less in hard mode.
double relief_factor(const GameRoot& g);

// Move a scale at once by the amount rounded to two decimals. They do not clamp.
void raise(GameRoot& g, Scale scale, double amount);
void lower(GameRoot& g, Scale scale, double amount);

// Clamps every scale. She cannot grow wild in her first three days.
void 強度閾値チェック(GameRoot& g);

}  // namespace mind
