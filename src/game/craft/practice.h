// Making the same thing again and again builds up a chance that it turns out especially well.
// The practice fades by one unit a day.
#pragma once

#include "game/core/state/craft.h"

struct GameRoot;

namespace craft {

// Counts the units being made and rolls for the bonus, which spends all of the recipe's practice.
bool roll_practice_bonus(GameRoot& g, RecipeKind kind, ItemId recipe, bool easy);

void 製作熟練度減少(GameRoot& g);
void 料理熟練度減少(GameRoot& g);

}  // namespace craft
