// The exploration strategy, which shapes exploring, shouting and battles while she stands at a cell.
#pragma once

#include "game/core/state/mind.h"

struct GameRoot;

namespace mind {

// She can neither choose nor keep a strategy in such an emotion.
bool bars_strategy(Emotion emotion);

}  // namespace mind
