// Playtest scripts: one command a line. docs/ARCHITECTURE.md lists the commands.
#pragma once

#include <iosfwd>
#include <string_view>

#include "tools/playtest/driver.h"

namespace playtest {

// Launches the game and runs the script. Throws at the first command that fails, naming its line.
void run_script(Driver& driver, std::istream& script, std::ostream& out);

// The same on a game of its own, which `restart` ends and launches again on the same data.
void run_script(const Options& options, std::istream& script, std::ostream& out);

// Runs one line of a script on a game that has been launched.
void run_command(Driver& driver, std::string_view line, std::ostream& out);

}  // namespace playtest
