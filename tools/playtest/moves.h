// The routine stretches of playing, done by taps as a player would do them.
#pragma once

#include "tools/playtest/driver.h"

namespace playtest {

// Launches the game and confirms every launch message.
void reach_title(Driver& driver);

// From the title through the new-game wizard and the first messages to the command bar. Gives those messages.
std::string start_run(Driver& driver, ClubId club = 1);

// Turns pages until the message window has no more. Gives those shown since the last call, a line each.
std::string read_messages(Driver& driver);

}  // namespace playtest
