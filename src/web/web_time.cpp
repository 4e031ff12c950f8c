#include "web/web_time.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>

namespace web {
namespace {

// Ticks that fall due within one screen refresh are run together, as on the desktop.
constexpr std::int64_t least_sleep_ms = 8;

}  // namespace

platform::TimerId WebTime::start(platform::Timer timer) {
    const platform::TimerId id = Steps::start(std::move(timer));
    if (!stepping()) set_alarm();
    return id;
}

std::optional<std::int64_t> WebTime::clock() const {
    const double now = hidden_since_ >= 0 ? hidden_since_ : emscripten_get_now();
    return static_cast<std::int64_t>(std::floor(now - hidden_for_));
}

void WebTime::set_hidden(bool hidden) {
    if (hidden == (hidden_since_ >= 0)) return;
    if (hidden) {
        hidden_since_ = emscripten_get_now();
    } else {
        hidden_for_ += emscripten_get_now() - hidden_since_;
        hidden_since_ = -1;
    }
    set_alarm();
}

void WebTime::set_alarm() {
    if (alarm_) emscripten_clear_timeout(alarm_);
    alarm_ = 0;
    const auto due = next_due();
    if (!due || halted() || hidden_since_ >= 0) return;
    const auto ring = [](void* self) {
        auto& time = *static_cast<WebTime*>(self);
        time.alarm_ = 0;
        time.dispatch([] {});
    };
    const std::int64_t wait = std::max(*due - *clock(), least_sleep_ms);
    alarm_ = emscripten_set_timeout(ring, static_cast<double>(wait), this);
}

}  // namespace web
