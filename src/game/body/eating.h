// Eating the chosen number of one food, with all that it does to her. It takes no game time.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace body {

void h_飲食決定(GameRoot& g, const stage::Event& event);

}  // namespace body
