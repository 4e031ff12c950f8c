// What she notices overhead: signs of tomorrow's weather, rainbows, and rain on her umbrella.
#pragma once

#include <vector>

#include "game/core/script.h"
#include "game/core/state/world.h"

struct GameRoot;

namespace world {

// The signs that fit this moment.
std::vector<int> kbid条件チェック(const GameRoot& g);

// Today's sign, once its time has come.
Script kbチェック(GameRoot& g);

// The sign seen on building a fire or a lookout; nothing for other kinds.
Script kbチェック_製作時(GameRoot& g, FacilityKind built);

// The rainbow, if there is one today and its minute fell within the last `minutes`.
Script 虹発見判定(GameRoot& g, int minutes);

// Wears an equipped umbrella in the rain, and says so when it breaks.
Script ch_umb(GameRoot& g);

}  // namespace world
