// The state that battle/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct BattleState {};

struct BattleAction {};
