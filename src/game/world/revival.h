// What happens when her stamina is gone: a charm or a plush toy breaks in her place, or the run ends.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace world {

// Spends one of them and leaves its pages in `g_object.復活mes`; false when she has neither.
bool お守り判定(GameRoot& g);

// Records the death and returns `last_words` between the two pages that end the run.
Script death_pages(GameRoot& g, int end_id, const Script& last_words);

enum class Fate { died, revived };

// Appends either the death with its last words, or `collapse` followed by the revival.
Fate die_or_revive(GameRoot& g, Script& script, int end_id, const Script& last_words, const Script& collapse);

// The same with the usual words for plain exhaustion.
Fate collapse_exhausted(GameRoot& g, Script& script, int end_id);

}  // namespace world
