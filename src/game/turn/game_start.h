// The last step of a new game: the starter supplies, the first day and the first message.
#pragma once

struct GameRoot;

namespace turn {

void game_start(GameRoot& g);

}  // namespace turn
