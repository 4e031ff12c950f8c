// Runs the game's steps on the real clock, inside Qt's event loop, and sleeps while no timer is due. An
// error that escapes the game is reported and ends the application.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/steps.h"

namespace desktop {

class RealTime : public platform::Steps {
public:
    RealTime();

    platform::TimerId start(platform::Timer timer) override;

protected:
    std::optional<std::int64_t> clock() const override { return clock_.elapsed(); }
    void set_alarm() override;

private:
    QElapsedTimer clock_;
    QTimer alarm_;
};

}  // namespace desktop
