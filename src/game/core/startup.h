// What a front end calls once, before any event: it binds the fixed controls, hides every window and
// sets off the start-up chain that ends at the title screen.
#pragma once

struct GameRoot;

namespace core {

void start_up(GameRoot& g);

}  // namespace core
