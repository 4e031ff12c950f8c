// Fishing from the beach: the list of her rods, and one outing with the rod chosen.
#pragma once

#include "game/core/state/ui.h"

struct GameRoot;

namespace battle {

// The command: opens the list, or says why she cannot fish.
void 釣具リスト表示(GameRoot& g);

// Draws a page of `list用データ`.
void my釣具データ表示(GameRoot& g, int page);

// Takes a copy of the row, since the outing empties the list.
void 釣具決定(GameRoot& g, ListRow rod);

// Closes the list.
void 釣り終了処理(GameRoot& g);

}  // namespace battle
