// The state that mind/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct MindState {};

struct MindAction {};
