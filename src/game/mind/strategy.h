// The exploration strategy, which shapes exploring, shouting and battles while she stands at a cell.
#pragma once

#include "game/core/state/mind.h"
#include "stage/element.h"

struct GameRoot;

namespace mind {

// She can neither choose nor keep a strategy in such an emotion.
bool bars_strategy(Emotion emotion);

// The handbook's button: opens the panel on which a strategy is chosen, or says why she cannot.
void h_param_strat(GameRoot& g, const stage::Event& event);

}  // namespace mind
