// A front end's stage between the game's steps. Its clips advance at their frame rate, every change asks
// the front end for a frame, and after each step the stage's garbage goes and the field editor follows the
// focus. The field that an editor covers is left out of the frame, so a frame is asked for as well when the
// focus has moved since the last frame was painted.
#pragma once

#include <functional>

#include "platform/frame_clock.h"
#include "platform/steps.h"
#include "stage/stage.h"

namespace platform {

class Screen {
public:
    struct FrontEnd {
        std::function<void()> repaint;       // paints what changed, once the step is over
        std::function<void()> follow_focus;  // puts the field editor over the focused field, or away
    };

    Screen(stage::Stage& stage, Steps& steps, FrontEnd front_end);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The focused field, which the frame about to be painted leaves out.
    const stage::Element* painting() { return painted_focus_ = stage_.focus(); }

private:
    stage::Stage& stage_;
    Steps& steps_;
    FrontEnd front_end_;
    FrameClock frames_;
    const stage::Element* painted_focus_ = nullptr;
};

}  // namespace platform
