// The ways in which she falls in a fight. Every test of the charm spends one, so each fall asks once.
#pragma once

#include <string_view>

#include "game/core/script.h"

struct GameRoot;

namespace battle {

// Marks the run as lost to the present enemy. An end that is already recorded, such as an ambush's, stays.
void record_defeat(GameRoot& g);

// The page of her fall, under the line that says why.
Script fall_page(const GameRoot& g, std::string_view cause);

// That page after the enemy's blow.
Script struck_down_page(const GameRoot& g);

// After the enemy's blow took her last stamina: when the charm saves her, appends her fall and revival
// and returns true; otherwise records the defeat and returns false, for the fight's end to tell it.
bool survive_blow(GameRoot& g, Script& script);

// Records the defeat and returns its last words: the story's for this enemy, or else the usual ones.
Script last_words(GameRoot& g, const Script& usual);

// Ends the run with those words.
Script defeat_pages(GameRoot& g, const Script& words);

// Charges the two minutes of a turn to her body. When that takes her last stamina, appends her revival
// or her death. Returns whether she lives.
bool survive_turn(GameRoot& g, Script& script);

inline constexpr int minutes_per_turn = 2;

}  // namespace battle
