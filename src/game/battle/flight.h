// Running from a fight: the button rolls both sides' agility, and a command page settles it.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace battle {

void 逃げる(GameRoot& g);

// The pages of "*&g逃げる2".
Script 逃げる2(GameRoot& g);

}  // namespace battle
