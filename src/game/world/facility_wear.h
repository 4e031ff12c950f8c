// Facilities and traps wear out day by day, in the rain and in disasters. Each operation returns
// the facilities that broke while in use.
#pragma once

#include <vector>

#include "game/core/script.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace world {

std::vector<ItemId> 全耐久減少(GameRoot& g);

// These two strike her cell.
std::vector<ItemId> 雨によるたき火消失(GameRoot& g);
std::vector<ItemId> 耐久減少_災害(GameRoot& g, int chance, int greatest_loss);

// Reports `g_消失設備フラグarr` and empties it.
Script 設備消失mesチェック(GameRoot& g);

}  // namespace world
