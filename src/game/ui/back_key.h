// The back key never navigates. It asks whether to quit, in a dialog of its own above everything
// else, and from there a tap area leads on to the problem report.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace ui {

void h_key(GameRoot& g, const stage::Event& event);

}  // namespace ui
