// Counts which weapon and armour the heroine really fights with, for her diary and her result.
#pragma once

#include "game/core/state/body.h"

struct GameRoot;

namespace turn {

// Counts the weapon at each attack that she makes and the armour at each one that reaches her.
void favorite更新(GameRoot& g, Slot slot);

// 0 is no favourite.
struct Favorites {
    static constexpr ItemId bare_hands = -1;

    ItemId weapon = 0;
    ItemId armour = 0;
};

Favorites favorite(const GameRoot& g);

}  // namespace turn
