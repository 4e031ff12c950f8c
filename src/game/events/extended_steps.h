// The steps of the extended chains that exploring tests by their own flags. Each returns no pages while
// it is not due.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace events {

Script seek_treasure(GameRoot& g);
Script meet_dolphin(GameRoot& g);
Script hear_roar(GameRoot& g);

// The two radar spots that need more than finding: the dolphin's, and the one that the helicopter guards.
Script search_radar_spot(GameRoot& g);

}  // namespace events
