// Springs, the geyser and lakes: hidden in a cell until it has been explored far enough.
#pragma once

#include <optional>

#include "game/core/script.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace world {

// Rebuilds the lists of found and hidden sources; also the way to mend them when one runs dry.
void 特殊地形チェック_準備(GameRoot& g, int x, int y);

// The found source of a kind in her cell, as an index into the cell's list.
std::optional<int> found_source(const GameRoot& g, SpecialTerrain kind);

// Finds the sources whose requirement has been passed.
Script 特殊地形チェック(GameRoot& g);

// Names the found sources under the place name. With none it changes nothing.
void 特殊地形表示(GameRoot& g);

// Empties and hides that line and puts the place panel back.
void hide_special_terrain(GameRoot& g);

// Moves requirements that were passed unnoticed just out of reach, when a lookout is built.
void 特殊地形必要探索度更新(GameRoot& g);

}  // namespace world
