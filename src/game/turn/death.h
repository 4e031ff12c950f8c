// What happens when the heroine's stamina is gone: a charm brings her back, or the run ends.
#pragma once

#include <string>

#include "game/core/script.h"

struct GameRoot;

namespace turn {

// Records the death, and returns the sentence between the two pages that end a run.
Script death_pages(GameRoot& g, int end_id, std::string sentence);

// Spends a charm if she has one. Appends to `script` either the death pages with `last_words`, or
// `revival_words` and the revival pages. Returns whether she lives.
bool revive_or_die(GameRoot& g, Script& script, int end_id, std::string last_words,
                   std::string revival_words);

// The same, with one sentence for both.
bool revive_or_die(GameRoot& g, Script& script, int end_id, const std::string& sentence);

}  // namespace turn
