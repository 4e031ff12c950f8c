// Every fight begins here. The caller names the enemy first (`id`, `world::pick_rival`, or the altar's
// phantom), and afterwards plays a script that ends with its appearance.
#pragma once

#include "game/core/state/codes.h"

struct GameRoot;

namespace stage {
class Element;
}

namespace battle {

// Works out the enemy's values and affinities and whether she may throw. Leaves the scene as it is.
void 戦闘事前処理(GameRoot& g);

// The set-up, and the change to the battle scene with no attempt to flee counted.
void start_battle(GameRoot& g);

// The same for a fight that the story, the altar or the dolphin's escape starts, which no disaster may
// break off. The altar's phantom is animal 0.
void start_story_battle(GameRoot& g, AnimalId enemy);

// The throw button, which is offered only before the first turn of a fight.
stage::Element& throw_button(GameRoot& g);

}  // namespace battle
