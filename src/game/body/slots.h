// Her weapon and armour slots, as the rest of the game reads and empties them.
#pragma once

#include <string_view>

#include "game/core/state/body.h"
#include "game/core/state/craft.h"

struct GameRoot;

namespace body {

// The piece in a slot, or null. The pointer lasts until `道具詳細` changes.
ToolInstance* equipped(GameRoot& g, Slot slot);
const ToolInstance* equipped(const GameRoot& g, Slot slot);

// The item in a slot, or 0.
ItemId equipped_id(const GameRoot& g, Slot slot);

// Empties a slot and sets its bonuses to 0. The piece stays held, and nothing is recomputed.
void empty_slot(GameRoot& g, Slot slot);

// "+", "++" or "+++" for an enhancement of 0.25, 0.5 or 1, to follow a tool's name; "" for any other.
std::string_view enhancement_mark(double 強化量);

// An effect as an enhancement raises it.
int enhanced(int effect, double 強化量);

}  // namespace body
