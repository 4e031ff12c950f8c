// Advances the stage's playing clips at their frame rate, and keeps no timer while none plays.
#pragma once

#include "platform/timer_queue.h"
#include "stage/stage.h"

namespace desktop {

class FrameClock {
public:
    FrameClock(stage::Stage& stage, platform::TimerQueue& timers) : stage_(stage), timers_(timers) {}

    // To be called whenever the stage has changed.
    void wake();

private:
    stage::Stage& stage_;
    platform::TimerQueue& timers_;
    platform::TimerId next_frame_;
};

}  // namespace desktop
