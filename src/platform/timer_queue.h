// Timers over a clock that the owner advances: the real one in the window, a virtual one in tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/timers.h"

namespace platform {

class TimerQueue : public Timers {
public:
    TimerId start(Timer timer) override;
    void stop(TimerId& id) override;
    bool running(TimerId id) const override;

    std::int64_t now() const { return now_; }

    // Runs every tick that falls due up to `time`, in order and each at its own moment, so that a
    // chain of short timers takes its nominal time however seldom this is called.
    void advance_to(std::int64_t time);

    std::optional<std::int64_t> next_due() const;

    // Whether the game is waiting for any timer, as opposed to only decorating.
    bool busy() const;

private:
    struct Entry {
        Timer timer;
        std::int64_t due = 0;
        int ticks = 0;
    };
    using Entries = std::map<long, std::shared_ptr<Entry>>;

    Entries::const_iterator earliest() const;
    void tick(long id);

    Entries entries_;
    std::int64_t now_ = 0;
    long last_id_ = 0;
};

}  // namespace platform
