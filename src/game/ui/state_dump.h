// The game's state as plain text, for whoever reads a problem report.
#pragma once

#include <functional>
#include <string>

struct GameRoot;

namespace ui {

// Tells its progress in percent on the way. Throws std::out_of_range when the state is not whole.
std::string dump_state(const GameRoot& g, const std::function<void(int percent)>& progress);

// One line of the clock, the emotion and the disaster.
std::string describe_moment(const GameRoot& g);

}  // namespace ui
