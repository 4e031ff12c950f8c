// The state that body/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct BodyState {};

struct BodyAction {};
