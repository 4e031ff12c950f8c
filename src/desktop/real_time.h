// Runs the game's timers on the real clock, inside Qt's event loop, and sleeps while none is due.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/timer_queue.h"

namespace desktop {

class RealTime : public platform::TimerQueue {
public:
    RealTime();

    platform::TimerId start(platform::Timer timer) override;

    // Brings the clock up to date and runs `handler` as one step of the game. An error that escapes the
    // game is reported and ends the application.
    void dispatch(const std::function<void()>& handler);

    std::function<void()> after_dispatch;

private:
    void set_alarm();

    QElapsedTimer clock_;
    QTimer alarm_;
    bool dispatching_ = false;
};

}  // namespace desktop
