// A run starts with most commands hidden. Each appears, with a short explanation, the first time
// the situation calls for it.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace events {

enum class Situation {
    explore = 1,
    craft,
    arrival,
    escape_means,
    emotion_change,
    birds,
    travel_start,
    cook,
    strategy,
    battle_won,
};

// The explanations of whatever unlocks now.
Script cmdopenチェック(GameRoot& g, Situation situation);

// Shows the buttons and panels that a resumed run had unlocked.
void show_unlocked_commands(GameRoot& g);

}  // namespace events
