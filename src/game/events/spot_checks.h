// The steps that wait in the queue of the cell where she stands: the huts and the rescue, the poacher,
// the pirates, and the finds of the agent's story.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace events {

// Fires the newest check that is due, and only that one.
Script run_spot_checks(GameRoot& g);

}  // namespace events
