// The state that core/ owns. The constants of the game are in core/tables/.
#pragma once

#include "base/fields.h"
#include "game/core/app_info.h"
#include "game/core/masters.h"
#include "game/core/state/codes.h"

struct CoreState : Masters {
    AppInfo g_gameinfo;
    int g_中断調整 = 0;  // draws left of the penalty for resuming a run that was played on after its save

    // The run's copies of the master's tables.
    ItemEncounters g_iエンカウント;
    ItemEncounters g_i食べ物エンカウント;
    FishEncounters g_釣りエンカウント;

    FIELDS(g_中断調整)
};

struct CoreAction {};
