// The step engine behind every timed effect. A presentation is a table of steps; each step runs one
// timer, and its action says after every tick whether the step is over.
#pragma once

#include <functional>
#include <vector>

#include "platform/timers.h"

struct GameRoot;

namespace ui {

struct PresentationStep {
    int interval_ms = 0;
    std::function<bool()> tick;  // true when the step is over
};

using StepTable = std::vector<PresentationStep>;

// Plays the table, keeping the running step's timer in `engine`, a field of the game. What played there
// before ends without its remaining steps; stopping that timer ends this one likewise.
void play_steps(GameRoot& g, platform::TimerId& engine, StepTable table, std::function<void()> finish = {});

// Ends everything that is playing, for when a run is left.
void stop_presentations(GameRoot& g);

}  // namespace ui
