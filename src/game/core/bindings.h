// The controls that are bound once and for good. Those that exist only while a window is open are bound
// by whoever opens it.
#pragma once

struct GameRoot;

namespace core {

void bind_controls(GameRoot& g);

}  // namespace core
