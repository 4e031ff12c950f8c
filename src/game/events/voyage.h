// The crossing, settled in one go: the days at sea, what she eats and drinks, and how it ends. The day
// counter moves on, but the clock does not run.
#pragma once

#include "game/core/script.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace events {

// The pages end the run, unless the dolphin's crossing turns into the fight with the shark.
Script sail(GameRoot& g, ItemId means);

}  // namespace events
