// The step engine behind every timed effect. A presentation is a table of steps; each step runs one
// timer, and its action says after every tick whether the step is over.
#pragma once

#include <functional>
#include <vector>

#include "platform/timers.h"
#include "stage/element.h"

struct GameRoot;

namespace ui {

struct PresentationStep {
    int interval_ms = 0;
    std::function<bool()> tick;  // true when the step is over
};

using StepTable = std::vector<PresentationStep>;

struct Presentation {
    StepTable steps;
    std::function<void()> finish;  // after the last step
    std::function<void(int index)> on_step;
};

// Plays it, keeping the running step's timer in `engine`, a field of the game. What played there
// before ends without its finish; stopping that timer ends this one likewise.
void play(GameRoot& g, platform::TimerId& engine, Presentation presentation);

// The engines besides the cover's (`共通演出`, cover.h): the heart cut-in, the small windows and the
// day-change banner. Each plays one presentation at a time.
void 共通演出h(GameRoot& g, Presentation presentation);
void 共通演出a(GameRoot& g, Presentation presentation);
void 共通演出2(GameRoot& g, Presentation presentation);

// Ends everything that is playing, for when a run is left.
void stop_presentations(GameRoot& g);

// A step that waits, and then does something once.
PresentationStep after(int milliseconds, std::function<void()> action = {});

// A step that changes an element's alpha on every tick until it is opaque or clear, and then does something.
PresentationStep fading(stage::Element& element, double change, int interval_ms,
                        std::function<void()> then = {});

// Changes the alpha, and tells whether it has reached the end that it is heading for.
bool fade(stage::Element& element, double change);

}  // namespace ui
