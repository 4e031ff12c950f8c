// The game clock. Time passes only through `時間加算`, which also runs all that hangs on it.
#pragma once

#include <optional>

#include "game/core/state/turn.h"

struct GameRoot;

namespace turn {

// Runs a whole day change at every midnight, so the weather, the facilities, the food and the
// encounter pools may all differ afterwards: hold no reference or index across it.
void 時間加算(GameRoot& g, int minutes);

// Whether the time is set and has come.
bool is_due(const GameRoot& g, const std::optional<TimeTriplet>& time);

// Sets `敵強化値` from the day.
void update_enemy_strength(GameRoot& g);

// Darkens the background at night and clears it by day.
void tint_background(GameRoot& g);

}  // namespace turn
