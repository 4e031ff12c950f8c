// How hidden cells come to be drawn on the map: by entering them, by sighting mountains, from a
// lookout and from a mountain top.
#pragma once

#include <string>

#include "game/core/script.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace world {

void はじめて進入(GameRoot& g, int x, int y);
void りびーるp算出(GameRoot& g);

// Neighbouring mountains, sighted during the first explorations of a cell.
Script 周囲地形チェック_到着後数歩(GameRoot& g);

// The look-down from a mountain that has been explored far enough.
Script 周囲地形チェック_到着後数歩_山(GameRoot& g);

Script 周囲地形チェック_見晴台製作時(GameRoot& g, ItemId lookout);

// One line, or the empty text when everything around was known.
std::string 周囲地形チェック_山到着時(GameRoot& g);

}  // namespace world
