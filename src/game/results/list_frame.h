// The frame that the rankings, the collection and the sticker album borrow from the command windows.
#pragma once

#include "game/core/binding.h"

namespace results {

// Shows the frame with a back button and nothing else. The caller picks its title.
stage::Element& open_list_frame(GameRoot& g, Handler back);
void close_list_frame(GameRoot& g, Handler back);

void hide_page_controls(GameRoot& g);

}  // namespace results
