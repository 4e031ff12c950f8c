// The command line of the random tester.
#pragma once

namespace CLI {
class App;
}

namespace playtest {

// `monkey --seeds A..B --taps N`: fails, with status 1, when any seed found a fault.
void add_monkey_command(CLI::App& cli);

}  // namespace playtest
