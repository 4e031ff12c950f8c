// The rules of the water containers that she carries in `水入れ容器`.
#pragma once

#include "game/core/state/body.h"

struct GameRoot;

namespace body {

// Appends a new container: empty, or full of water of the given quality.
void add_container(GameRoot& g, ItemId id, WaterQuality filled_with = WaterQuality::none);

// Takes at most `amount` and returns what it got. A container left with nothing becomes empty.
double take_water(WaterContainer& container, double amount);

// One use. Returns true when the container broke, and has then left the list.
bool wear_container(GameRoot& g, int index);

}  // namespace body
