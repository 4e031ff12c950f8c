// Where a crafted thing goes, and what setting a facility down brings about.
#pragma once

#include "game/core/script.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace craft {

// The units of one craft. Only the first can be a variant or enhanced.
struct Batch {
    ItemId first = 0;
    ItemId others = 0;
    int units = 1;
    double enhancement = 0;
    bool variant = false;  // one was rolled
};

// Returns what there is to tell of the facilities among them.
Script place_batch(GameRoot& g, const Batch& batch);

}  // namespace craft
