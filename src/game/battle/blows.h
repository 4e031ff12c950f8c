// The fight command and the blows of one turn. A blow takes effect when its pages are built, except
// on `体力`, which falls when its damage page runs.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace battle {

// The fight button: rolls the initiative and plays the first blow.
void 戦闘(GameRoot& g);

// The blow of the side whose turn it is, with its follow-up and what comes next ("*&g戦闘次ターン").
Script 連続表示(GameRoot& g);

// The pages that tell the result of the blow or throw just computed.
Script 連続表示2(GameRoot& g);

// The command page that shakes the screen for a hit of this size.
Script 揺れ設定(const GameRoot& g, int damage);

}  // namespace battle
