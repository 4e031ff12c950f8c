// The state that title/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct TitleState {};

struct TitleAction {};
