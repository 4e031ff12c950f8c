// The rules of the water containers that she carries in `水入れ容器`.
#pragma once

#include <string>
#include <string_view>

#include "game/core/state/body.h"

struct GameRoot;

namespace body {

// Appends a new container: empty, or full of water of the given quality.
void add_container(GameRoot& g, ItemId id, WaterQuality filled_with = WaterQuality::none);

// Takes at most `amount` and returns what it got. A container left with nothing becomes empty.
double take_water(WaterContainer& container, double amount);

// One use. A container that breaks leaves the list, and the line that says so is returned.
std::string wear_container(GameRoot& g, int index);

// The name of the water in it, or the word for none.
std::string_view contents_name(const WaterContainer& container);

}  // namespace body
