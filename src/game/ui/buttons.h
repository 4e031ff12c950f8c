// Press feedback: a button darkens while the finger is on it. A transparent tap area passes that
// feedback on to the visible control it covers, which is found by the area's name.
#pragma once

#include "game/core/binding.h"

namespace ui {

// Binds the action to a tap, and then the press tint. Unbinding leaves the tint, which a shared
// button needs for its next action.
void bind_button(GameRoot& g, stage::Element& button, Handler action);
void unbind_button(stage::Element& button, Handler action);

// The same for a transparent tap area.
void bind_tap_area(GameRoot& g, stage::Element& area, Handler action);
void unbind_tap_area(stage::Element& area, Handler action);

// The tint alone, for a button whose action comes and goes.
void bind_press_tint(GameRoot& g, stage::Element& button);
void unbind_press_tint(stage::Element& button);
void bind_tap_area_tint(GameRoot& g, stage::Element& area);

}  // namespace ui
