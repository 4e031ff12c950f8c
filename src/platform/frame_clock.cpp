#include "platform/frame_clock.h"

namespace platform {

void FrameClock::wake() {
    if (next_frame_ || !stage_.animating()) return;
    // Frames lie on a fixed grid, because their length is no whole number of milliseconds.
    const std::int64_t frame = timers_.now() * stage::frames_per_second / 1000 + 1;
    const std::int64_t due = (frame * 1000 + stage::frames_per_second - 1) / stage::frames_per_second;
    const auto advance = [this] {
        next_frame_ = {};
        stage_.advance_frame();
        wake();
    };
    next_frame_ = timers_.start(
        {.interval_ms = static_cast<int>(due - timers_.now()), .on_complete = advance, .ambient = true});
}

}  // namespace platform
