// The arithmetic of a journey: how long its two halves are, how fast she walks and how easily she
// gets lost.
#pragma once

#include <string>

#include "game/core/state/world.h"

struct GameRoot;

namespace world {

// Fills `g_obj2` for the way to `移動先`. Returns her remark on a way that she knows, or the empty text.
std::string plan_route(GameRoot& g);

TravelHalf& current_half(GameRoot& g);
double steps_walked(const GameRoot& g);

// How much of a step she covers in the present weather and light, from 0.13 to 1.
double step_progress(const GameRoot& g);

// For the half being walked; it falls each time that she has got lost there.
void update_lost_chance(GameRoot& g);

// Adds the half just finished to the route memory.
void remember_half(GameRoot& g);

}  // namespace world
