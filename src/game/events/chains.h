// The twelve story chains: placing them on a new island, and the rules that all their steps share.
#pragma once

#include <vector>

#include "game/core/state/cell.h"
#include "game/core/state/events.h"

struct GameRoot;

namespace events {

// Needs the map, the start cell and the phantom's record in `g_object`.
void イベント初期設定(GameRoot& g);
void 新イベント適用設定(GameRoot& g);

// The ruins cell and its eight neighbours, where pieces of the old map lie.
std::vector<Cell> old_map_drop_points(const GameRoot& g);

// Draws the exploration degree at which a step fires. It is always above the cell's present degree.
int 必要探索度算出(GameRoot& g, const Requirement& requirement);

// Disarm the steps of the extended chains, and of the normal ones.
void now_fリセット(GameRoot& g);
void now_fリセット_基本(GameRoot& g);

}  // namespace events
