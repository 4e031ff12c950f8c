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
    on_fault = [](const std::string& error) {
        std::cerr << "shiokaze: " << error << "\n";
        QCoreApplication::exit(1);
    };
}

platform::TimerId RealTime::start(platform::Timer timer) {
    const platform::TimerId id = Steps::start(std::move(timer));
    if (!stepping() && !halted()) alarm_.start(0);
    return id;
}

void RealTime::set_alarm() {
    const auto due = next_due();
    due && !halted() ? alarm_.start(static_cast<int>(std::max(*due - clock_.elapsed(), least_sleep_ms)))
                     : alarm_.stop();
}

}  // namespace desktop
