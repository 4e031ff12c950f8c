// The state that results/ owns.
#pragma once

#include "base/fields.h"
#include "game/core/state/codes.h"

struct ResultsState {};

struct ResultsAction {};
