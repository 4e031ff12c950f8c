// Runs the game's timers on the browser's clock. While the page is hidden the clock stands still, so the
// game's timers stop and go on where they were when it is seen again; nothing wakes the page meanwhile.
#pragma once

#include <functional>

#include "platform/timer_queue.h"

namespace web {

class WebTime : public platform::TimerQueue {
public:
    platform::TimerId start(platform::Timer timer) override;

    // Brings the clock up to date and runs `handler` as one step of the game. An error that escapes the
    // game ends it, as on the desktop.
    void dispatch(const std::function<void()>& handler);

    void set_hidden(bool hidden);
    // After a quit or a fault nothing of the game runs any more.
    void halt();

    std::function<void()> after_dispatch;
    std::function<void(const char* error)> on_fault;

private:
    std::int64_t elapsed() const;  // on the browser's clock, less the time spent hidden
    void set_alarm();

    double hidden_since_ = -1;
    double hidden_for_ = 0;
    long alarm_ = 0;
    bool dispatching_ = false;
    bool halted_ = false;
};

}  // namespace web
