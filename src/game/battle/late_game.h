// Late in a run the island's animals grow wary of shouts and traps.
#pragma once

#include "base/number.h"
#include "game/core/game_root.h"

namespace battle {

// How many days that has lasted; 0 or less before it begins.
inline int days_of_wariness(const GameRoot& g) {
    return g.日数 - base::to_int(g._調整開始日数 * 1.5);
}

}  // namespace battle
