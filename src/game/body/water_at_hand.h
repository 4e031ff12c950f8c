// The water that her cell offers. Recipes, drawing, drinking and washing each make their own use of it.
#pragma once

#include <vector>

#include "game/core/state/codes.h"

struct GameRoot;

namespace body {

// The springs, geysers and lakes that she has found here.
std::vector<SpecialTerrain> found_sources(const GameRoot& g);

// A spring before a lake; a geyser is of no use.
SpecialTerrain best_found_source(const GameRoot& g);

WaterQuality source_quality(SpecialTerrain source);

// Of the water facility in use, if there is one.
WaterQuality facility_quality(const GameRoot& g);

}  // namespace body
