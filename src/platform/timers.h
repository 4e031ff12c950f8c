// Millisecond timers.
#pragma once

#include <functional>

namespace platform {

// Names a running timer. A default one names none, and stopping that is harmless.
struct TimerId {
    long value = 0;

    explicit operator bool() const { return value != 0; }
    bool operator==(const TimerId&) const = default;
};

struct Timer {
    int interval_ms = 0;
    int repeats = 1;  // 0 is without end
    std::function<void()> on_tick;
    std::function<void()> on_complete;  // right after the last tick, unless that stopped the timer
    bool ambient = false;               // only decorates, like a blink: the game is not waiting for it
};

class Timers {
public:
    virtual ~Timers() = default;

    virtual TimerId start(Timer timer) = 0;
    TimerId after(int milliseconds, std::function<void()> action) {
        return start({.interval_ms = milliseconds, .on_complete = std::move(action)});
    }

    // Also clears the id. A timer may be stopped from its own callbacks.
    virtual void stop(TimerId& id) = 0;
    virtual bool running(TimerId id) const = 0;
};

}  // namespace platform
