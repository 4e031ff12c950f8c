// The state that events/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct EventsState {};

struct EventsAction {};
