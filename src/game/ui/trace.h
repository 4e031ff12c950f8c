// Short tags that say what the game has been doing. Only the problem report reads them.
#pragma once

#include <string>

struct GameRoot;

namespace ui {

// Adds to the ring of the last 200 tags.
void tracehis(GameRoot& g, std::string tag);

// Adds to the tags of the current command.
void temp_tracehis(GameRoot& g, std::string tag);

// Starts the latter afresh, with a line of the clock and the disaster state.
void reset_temp_tracehis(GameRoot& g);

}  // namespace ui
