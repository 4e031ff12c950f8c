// Crafts `g_object.makecook_num` of a tool, a piece of equipment or a facility, and plays the outcome.
#pragma once

#include "game/core/state/craft.h"

struct GameRoot;

namespace craft {

void 製作実行(GameRoot& g, ItemId recipe_id, const ConsumptionPlan& plan);

}  // namespace craft
