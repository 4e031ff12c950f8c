// Shoes and anti-lost items are counted things that still wear out. Each unit that she made has a
// counter of its uses, and the first counter of a list is the one used next.
#pragma once

#include "game/core/state/codes.h"

struct GameRoot;

namespace craft {

// For a unit just added to `持ち物`. Does nothing for an item that has no counters.
void add_wear_counter(GameRoot& g, ItemId id);

// For units just taken out of `持ち物`: their counters go too, the most used first.
void drop_wear_counters(GameRoot& g, ItemId id, int units);

// Gives every anti-lost item held one unused counter, for a saved run that has none.
void rebuild_anti_lost_counters(GameRoot& g);

}  // namespace craft
