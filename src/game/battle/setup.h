// Every fight begins here. The caller names the enemy first (`id`, `world::pick_rival`, or the altar's
// girl), and afterwards plays a script that ends with its appearance.
#pragma once

#include "game/core/state/codes.h"

struct GameRoot;

namespace battle {

// Works out the enemy's values and affinities and whether she may throw. Leaves the scene as it is.
void 戦闘事前処理(GameRoot& g);

// The set-up, and the change to the battle scene with no attempt to flee counted.
void start_battle(GameRoot& g);

// The same for a fight that the story, the altar or the dolphin's escape starts: it forgets the rival
// and the throw restrictions of an earlier fight. The altar's girl is animal 0.
void start_story_battle(GameRoot& g, AnimalId enemy);

}  // namespace battle
