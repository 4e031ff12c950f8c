#include "desktop/real_time.h"

#include <QCoreApplication>
#include <algorithm>
#include <iostream>

namespace desktop {
namespace {

// Ticks that fall due within one screen refresh are run together.
constexpr qint64 least_sleep_ms = 8;

}  // namespace

RealTime::RealTime() {
    clock_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { dispatch([] {}); });
}

platform::TimerId RealTime::start(platform::Timer timer) {
    const platform::TimerId id = TimerQueue::start(std::move(timer));
    if (!dispatching_) alarm_.start(0);
    return id;
}

void RealTime::dispatch(const std::function<void()>& handler) {
    dispatching_ = true;
    try {
        advance_to(clock_.elapsed());
        handler();
        advance_to(now());
        if (after_dispatch) after_dispatch();
    } catch (const std::exception& error) {
        std::cerr << "shiokaze: " << error.what() << "\n";
        QCoreApplication::exit(1);
    }
    dispatching_ = false;
    set_alarm();
}

void RealTime::set_alarm() {
    const auto due = next_due();
    due ? alarm_.start(static_cast<int>(std::max(*due - clock_.elapsed(), least_sleep_ms))) : alarm_.stop();
}

}  // namespace desktop
