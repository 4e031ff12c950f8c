// From day 20 on her own thoughts lead her towards building a raft, until she knows a way off the island.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace events {

// Arms the hints whose time has come, and speaks the first that was armed earlier and is due.
Script raft_hint(GameRoot& g);

}  // namespace events
