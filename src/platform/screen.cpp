/*
 * Ties the stage's changes and the end of each step to the front end's painting.
 */
#include "platform/screen.h"

namespace platform {

Screen::Screen(stage::Stage& stage, Steps& steps, FrontEnd front_end)
    : stage_(stage), steps_(steps), front_end_(std::move(front_end)), frames_(stage, steps) {
    stage_.on_change = [this] {
        frames_.wake();
        front_end_.repaint();
    };
    steps_.after_dispatch = [this] {
        stage_.collect_garbage();
        front_end_.follow_focus();
        // Only `painting` updates `painted_focus_`, so each step asks again until a frame is
        // painted.
        if (stage_.focus() != painted_focus_) front_end_.repaint();
    };
}

Screen::~Screen() {
    stage_.on_change = {};
    steps_.after_dispatch = {};
}

}  // namespace platform
