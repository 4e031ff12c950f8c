// Cooks `g_object.makecook_num` of a dish, and plays the outcome.
#pragma once

#include "game/core/state/craft.h"

struct GameRoot;

namespace craft {

void 料理実行(GameRoot& g, ItemId recipe_id, const ConsumptionPlan& plan);

}  // namespace craft
