// Timers for the test drivers that run under Node: nothing runs until the test pumps, and then everything
// that is waiting runs, since what the drivers test only ever asks for "at once".
#pragma once

#include <map>

#include "platform/timers.h"

namespace web::testing {

class PumpedTimers : public platform::Timers {
public:
    platform::TimerId start(platform::Timer timer) override {
        const platform::TimerId id{++last_};
        waiting_.emplace(id.value, std::move(timer));
        return id;
    }
    void stop(platform::TimerId& id) override {
        waiting_.erase(id.value);
        id = {};
    }
    bool running(platform::TimerId id) const override { return waiting_.contains(id.value); }

    void run_due() {
        while (!waiting_.empty()) {
            platform::Timer timer = std::move(waiting_.begin()->second);
            waiting_.erase(waiting_.begin());
            if (timer.on_tick) timer.on_tick();
            if (timer.on_complete) timer.on_complete();
        }
    }

private:
    std::map<long, platform::Timer> waiting_;
    long last_ = 0;
};

}  // namespace web::testing
