// The state that world/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct WorldState {};

struct WorldAction {};
