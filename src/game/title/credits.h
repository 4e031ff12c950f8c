// The credits, and the form in which the player can write to the makers.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace title {

void h_credit_open(GameRoot& g, const stage::Event& event);

}  // namespace title
