// Advances the stage's playing clips at their frame rate, and keeps no timer while none plays.
#pragma once

#include "platform/timer_queue.h"
#include "stage/stage.h"

namespace platform {

class FrameClock {
public:
    FrameClock(stage::Stage& stage, TimerQueue& timers) : stage_(stage), timers_(timers) {}

    // To be called whenever the stage has changed.
    void wake();

private:
    stage::Stage& stage_;
    TimerQueue& timers_;
    TimerId next_frame_;
};

}  // namespace platform
