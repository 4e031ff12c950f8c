// Where the run would stand among the other players' runs if it ended now.
#pragma once

struct GameRoot;

namespace results {

int now_score算出(GameRoot& g);

// Ranks the score in the live ranking, into `g_gameinfo.dam_info`, and remembers the place.
void 中間順位算出(GameRoot& g, int score);

}  // namespace results
