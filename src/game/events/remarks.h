// What she notices about her own body and habits, each once a run. Each returns no pages while it is not due.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace events {

Script hygiene_remark(GameRoot& g);
Script remark_on_victory(GameRoot& g);
Script remark_on_flight(GameRoot& g);
Script remark_on_shout(GameRoot& g);

}  // namespace events
