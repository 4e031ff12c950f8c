// Carries a consumption plan out on her belongings and on the facilities of her cell.
#pragma once

#include "game/core/script.h"
#include "game/core/state/craft.h"

struct GameRoot;

namespace craft {

// Nothing may have changed since the snapshot. Returns the line about the charcoal that used-up
// fires have left, if any.
Script consume(GameRoot& g, const ConsumptionPlan& plan);

}  // namespace craft
