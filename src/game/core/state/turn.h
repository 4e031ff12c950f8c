// The state that turn/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct TurnState {};

struct TurnAction {};
