// The conditions that a recipe sets on the place, the weather, the hour and the disaster.
#pragma once

#include <vector>

#include "game/craft/assessment.h"

struct GameRoot;

namespace craft {

// One requirement of one row for each condition that the recipe has.
std::vector<Requirement> assess_conditions(const GameRoot& g, const ItemMasterRecord& recipe);

}  // namespace craft
