// The blows of a disaster that fall on the heroine herself. Each appends its pages, and may end the run
// or carry her to another cell.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace turn {

// Whether anything may follow the pages of a blow.
enum class Aftermath { go_on, stop };

Aftermath strike_landslide(GameRoot& g, Script& script);
Aftermath strike_landslip(GameRoot& g, Script& script);

// These do nothing until their time has come.
Aftermath check_tidal_wave(GameRoot& g, Script& script);
Aftermath check_thunder(GameRoot& g, Script& script);
Aftermath check_storm_winds(GameRoot& g, Script& script);

}  // namespace turn
