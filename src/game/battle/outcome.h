// The end of a fight: the spoils, growth and records of a victory, or her death.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace battle {

// The pages of "*&g戦闘終了".
Script 戦闘終了(GameRoot& g);

}  // namespace battle
