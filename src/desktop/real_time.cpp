/*
 * One single-shot Qt timer drives the steps: its timeout calls dispatch, and set_alarm arms it
 * again with the wait from alarm_wait, or stops it when there is none.
 */
#include "desktop/real_time.h"

#include <QCoreApplication>
#include <iostream>

namespace desktop {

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
    // A zero wait leaves the dispatch to the event loop instead of running it inside this call.
    if (!stepping() && !halted()) alarm_.start(0);
    return id;
}

void RealTime::set_alarm() {
    const std::optional<std::int64_t> wait = alarm_wait();
    wait ? alarm_.start(static_cast<int>(*wait)) : alarm_.stop();
}

}  // namespace desktop
