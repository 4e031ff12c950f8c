// Every cell's exploration degree: it grows where she explores and fades elsewhere. Its thresholds
// give the exploration level, and the status area grades both.
#pragma once

#include "game/core/script.h"
#include "game/core/state/cell.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace world {

// The current cell's degree.
double degree_here(const GameRoot& g);

// The degree at which `level` (1 to 6) begins.
int level_threshold(Terrain terrain, int level);

// The level that a cell's degree gives it.
int level_of(const GameRoot& g, Cell cell);

// Raises the current cell's degree and returns the pages of a level-up.
Script 探索度加算(GameRoot& g, int base);

// Every other cell loses `amount`.
void 探索度減算(GameRoot& g, double amount);

int 探索lvチェック(const GameRoot& g);
void lv1探索能力更新チェック(GameRoot& g);
double 開拓効率算出(const GameRoot& g);

// Redraws the exploration panel, or hides it while she travels.
void 探索lv表示非表示(GameRoot& g);

// Fills the panel whether or not it is unlocked.
void 開拓情報更新(GameRoot& g);

}  // namespace world
