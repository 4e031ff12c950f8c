// The state that core/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct CoreState {
    int g_中断調整 = 0;  // draws left of the penalty for resuming a run that was played on after its save
};

struct CoreAction {};
