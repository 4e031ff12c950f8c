// Traps catch animals while time passes on their cell, and the trap command collects the catch.
#pragma once

#include "game/core/state/battle.h"

struct GameRoot;

namespace battle {

// Called after every advance of the clock, with the day and hour from before it.
void 罠チェック(GameRoot& g, int day_before, int hour_before);

// The trap command.
void 罠リスト表示準備(GameRoot& g);

// Draws a page of `g_object.罠リストarr`.
void 罠リスト表示(GameRoot& g, int page);

void 罠確認(GameRoot& g, TrapListRow row);

}  // namespace battle
