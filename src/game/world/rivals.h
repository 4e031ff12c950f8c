// In the rivals mode other girls roam the island, and the remains of others lie about it.
#pragma once

#include <vector>

#include "game/core/state/codes.h"
#include "game/core/state/world.h"

struct GameRoot;

namespace world {

void set_btr_param(GameRoot& g, bool rivals_mode);

// Turns a few slots of a fresh pool into remains and rivals.
void change_enc_btr(GameRoot& g, bool rivals_mode, std::vector<EncounterKind>& kinds);

// Makes one of the unbeaten rivals the enemy of the coming battle; false when none is left.
bool pick_rival(GameRoot& g);

// What a rival of a rank group (1 to 4) carries today; 0 for nothing.
ItemId draw_rival_weapon(GameRoot& g, int rank_group);
ItemId draw_rival_armour(GameRoot& g, int rank_group);

}  // namespace world
