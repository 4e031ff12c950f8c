// Event pictures, each shown at most once a run. Ask only while the picture option is on.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace events {

Script ev_cg判定_密林(GameRoot& g);
Script ev_cg判定_はまべ(GameRoot& g);
Script ev_cg判定_就寝前(GameRoot& g);
Script ev_cg判定_温泉(GameRoot& g);
Script travel_picture(GameRoot& g);  // for when travelling is unlocked

}  // namespace events
