// The two ways in which carried food is lost: it rots, and rats raid it while she sleeps.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace world {

// One day of expiry.
void 消費期限チェック(GameRoot& g);

// The rats' roll of one night; its lines wait for `return_rat_dmg_mes`.
void calc_rat_dmg(GameRoot& g);
Script return_rat_dmg_mes(GameRoot& g);

// Ends the rats' streak.
void reset_stay_day_num(GameRoot& g);

}  // namespace world
