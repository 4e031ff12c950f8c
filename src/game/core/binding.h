// Connects the game's handlers to screen elements. The handler itself is the key: binding it twice
// to the same element and event changes nothing, and unbinding names it again.
#pragma once

#include "stage/element.h"

struct GameRoot;

using Handler = void (*)(GameRoot&, const stage::Event&);

namespace core {

void bind(GameRoot& g, stage::Element& element, Handler handler, stage::On on = stage::On::release);
void unbind(stage::Element& element, Handler handler, stage::On on = stage::On::release);

}  // namespace core
