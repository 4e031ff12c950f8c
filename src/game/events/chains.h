// The twelve story chains, placed on a new island. How their steps are armed and fired is in steps.h.
#pragma once

#include <vector>

#include "game/core/state/cell.h"

struct GameRoot;

namespace events {

// Needs the map, the start cell and the phantom's record in `g_object`.
void イベント初期設定(GameRoot& g);

// Closes the three youngest chains when the application is told to skip them.
void 新イベント適用設定(GameRoot& g);

// The ruins cell and its eight neighbours, where pieces of the old map lie.
std::vector<Cell> old_map_drop_points(const GameRoot& g);

}  // namespace events
