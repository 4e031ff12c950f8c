// The map window, where a journey to a neighbouring cell is chosen, and the pictures of its cells.
#pragma once

#include "game/core/state/cell.h"
#include "stage/element.h"

struct GameRoot;

namespace world {

void マップ表示(GameRoot& g);
void h_移動キャンセル(GameRoot& g, const stage::Event& event);

// Hides the window, dims every cell and empties the notes, for a new run.
void reset_map_screen(GameRoot& g);

// Draws every cell as hidden or revealed, and marks hers.
void draw_map(GameRoot& g);

// Draws one cell as hidden or revealed.
void draw_cell(GameRoot& g, Cell cell);

}  // namespace world
