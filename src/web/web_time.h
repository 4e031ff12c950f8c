// Runs the game's steps on the browser's clock. While the page is hidden the clock stands still, so the
// game's timers stop and go on where they were when it is seen again; nothing wakes the page meanwhile.
#pragma once

#include "platform/steps.h"

namespace web {

class WebTime : public platform::Steps {
public:
    platform::TimerId start(platform::Timer timer) override;

    void set_hidden(bool hidden);

protected:
    // On the browser's clock, less the time spent hidden.
    std::optional<std::int64_t> clock() const override;
    void move_clock_ahead(std::int64_t milliseconds) override;
    void set_alarm() override;
    void run(const std::function<void()>& step) override;

private:
    double hidden_since_ = -1;
    double hidden_for_ = 0;  // less what the clock was moved ahead by
    long alarm_ = 0;
};

}  // namespace web
