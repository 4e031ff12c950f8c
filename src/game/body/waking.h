// How a night ends: in death, in a disaster, under attack, or in an ordinary morning.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace body {

// Adds the ending to the pages of the night and plays them. `verdict` is what she says of her sleep
// if nothing disturbs it.
void h_起床(GameRoot& g, Script script, const Script& verdict);

}  // namespace body
