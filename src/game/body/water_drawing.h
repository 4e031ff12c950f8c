// Drawing water into the ticked containers, with all that it costs her and the source.
#pragma once

struct GameRoot;

namespace body {

// Reads the source and the ticks that the window left in `g_object`.
void draw_water(GameRoot& g);

}  // namespace body
