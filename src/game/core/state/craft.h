// The state that craft/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct CraftState {};

struct CraftAction {};
