// What exploring and a step of a journey have in common: meeting what the pools hold at the cursor,
// and the command pages that close their scripts.
#pragma once

#include <vector>

#include "game/core/script.h"
#include "game/core/state/codes.h"
#include "game/core/state/craft.h"

struct GameRoot;

namespace world {

enum class Roaming { exploring, travelling };

// Rolls new pools near their end, and lets shoes or a fresh memory of falling pass over stumbles.
void prepare_meeting(GameRoot& g, Script& script);

// Plays out the slot at the cursor and appends its pages, with those that close the script.
void meet(GameRoot& g, Script& script, Roaming roaming);

// How many items one find yields, from 1 to 5.
int 取得数算出(GameRoot& g);

// Spends one use of the first counter. Returns its item when that used a unit up, and otherwise 0.
ItemId use_wear_counter(GameRoot& g, std::vector<WearCounter>& counters);

}  // namespace world
