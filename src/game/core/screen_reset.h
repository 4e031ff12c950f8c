// Brings every screen that a run changes back to how it stands while the title is up, and labels the
// title. It leaves `win_title` itself as it is.
#pragma once

#include "game/core/state/codes.h"
#include "stage/element.h"

struct GameRoot;

namespace core {

void reset_screens(GameRoot& g);

// A club's row in the new-game wizard.
stage::Element& club_row(GameRoot& g, ClubId club);

}  // namespace core
