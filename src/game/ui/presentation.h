// The step engine behind every timed effect. A presentation plays one of the named step tables of
// `g_演出obj`: each step runs one timer of its interval, for its count of ticks (0 for without end),
// and the player of the table says what the step's id does on every tick and when its ticks are over.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/timers.h"
#include "stage/element.h"

struct GameRoot;

namespace ui {

struct PresentationStep {
    std::string_view id;  // empty for a pure wait
    int t = 0;            // milliseconds between ticks
    int n = 0;            // ticks until the step is over; 0 until its action says so
};

struct StepTable {
    std::string_view name;
    std::span<const PresentationStep> steps;
};

// The tables of every presentation, by name. Asking for one that is not there is an error.
const StepTable& g_演出obj(std::string_view name);

// What a step id does. A tick that returns true ends the step at once; `complete` runs when the step's
// count of ticks is over. Either is optional: the next step starts after both.
struct StepAction {
    std::function<bool()> tick;
    std::function<void()> complete;
};

struct Presentation {
    std::string_view table;
    std::vector<std::pair<std::string_view, StepAction>> actions;  // by step id
    std::function<void()> finish;                                  // after the last step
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

// A step that changes an element's alpha on every tick until it is opaque or clear, and then does something.
StepAction fading(stage::Element& element, double change, std::function<void()> then = {});

// Changes the alpha, and tells whether it has reached the end that it is heading for.
bool fade(stage::Element& element, double change);

}  // namespace ui
