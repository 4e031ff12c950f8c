// A fight has no loop: each step ends its pages with the command page of the next one.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace battle {

// What follows a blow: the other side's, the end of the turn, or the end of the fight.
Script 継続判定(GameRoot& g);

// The end of a turn ("*&g戦闘継続").
Script h_間(GameRoot& g);

// "目の前に…がいる。", after which the battle's commands return.
Script prompt_page(const GameRoot& g);

}  // namespace battle
