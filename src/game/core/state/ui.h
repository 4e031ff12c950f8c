// The state that ui/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct UiState {};

struct UiAction {};
