// What she may sight from a height: lakes and huts. A sighting is a hint and changes nothing.
#pragma once

#include "game/core/script.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace world {

// From a lookout of that level, or from a mountain when `lookout` is 0.
Script disc_sp_make(GameRoot& g, int level, ItemId lookout);

}  // namespace world
