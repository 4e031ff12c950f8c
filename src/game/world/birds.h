// Nests attract birds, which join her when she next explores and are counted in the status area.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace world {

// Rolls the day's visits.
void 鳥待機追加(GameRoot& g);

Script 鳥加入(GameRoot& g);
void 鳥表示(GameRoot& g);

}  // namespace world
