// The state that persist/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct PersistState {};

struct PersistAction {};
