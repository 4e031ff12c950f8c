// Insights: when a making raises her skill, the heroine may think of one or two more recipes.
#pragma once

#include "game/core/state/craft.h"

struct GameRoot;

namespace craft {

// Reads the recipe just made from `g_object.base_id` and leaves its line in `g_object.開示mes`.
void リスト開示判定(GameRoot& g, RecipeKind kind);

}  // namespace craft
