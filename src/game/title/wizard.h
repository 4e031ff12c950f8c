// The new-game wizard: name, club and options, ending in the "init" request.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace title {

// The title's start button: opens the wizard, or resumes when there is a save.
void h_start(GameRoot& g, const stage::Event& event);
void h_start_next(GameRoot& g, const stage::Event& event);
void h_start_back(GameRoot& g, const stage::Event& event);
void h_bu(GameRoot& g, const stage::Event& event);

}  // namespace title
