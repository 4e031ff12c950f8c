// What a victory and an escape have in common: she grows, and returns to where the fight began.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/core/script.h"
#include "game/turn/growth.h"

struct GameRoot;

namespace battle {

struct Experience {
    turn::Stat stat;
    int amount;
};

// Adds the experience in order. When anything rose, returns the pages that redraw `gauges` and say so.
Script gain_experience(GameRoot& g, std::initializer_list<Experience> gains, std::string_view gauges);

// Changes the scene back and forgets the end that the fight would have been.
void leave_battle(GameRoot& g);

// The disaster pages that stand before the story's answer. They may replace the rest of the script, so
// they wait for the next action when that answer ends the run, starts a fight or opens a way off the island.
Script disaster_pages_before(const GameRoot& g, const Script& story);

// Notes a step's pages and its closing tag for the problem report.
Script traced(GameRoot& g, Script script, std::string_view tag);

}  // namespace battle
