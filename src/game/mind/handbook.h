// The student handbook: the heroine's status sheet, and the way to the strategy and the action log.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace mind {

void h_param(GameRoot& g, const stage::Event& event);
void h_param_cancel(GameRoot& g, const stage::Event& event);
void h_param_log(GameRoot& g, const stage::Event& event);

// Removes the strategy panel and the binding that opens it.
void param_close(GameRoot& g);

}  // namespace mind
