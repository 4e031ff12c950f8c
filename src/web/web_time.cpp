#include "web/web_time.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace web {
namespace {

// Runs the step through the page, which catches an error of its own script that the step called: such an
// error passes by the program's catching, and would otherwise leave the step half done, with nobody told.
// The program's own exceptions go on to its catching. Gives what the page caught, or null.
// clang-format off
EM_JS(char*, run_step_in_page, (const void* step), {
    const stack = stackSave();
    try {
        _web_run_step(step);
        return 0;
    } catch (error) {
        if (typeof WebAssembly.Exception === "function" && error instanceof WebAssembly.Exception) throw error;
        stackRestore(stack);
        console.error(error);
        const text = `an error of the page: ${error}`;
        const size = lengthBytesUTF8(text) + 1;
        const bytes = _malloc(size);
        stringToUTF8(text, bytes, size);
        return bytes;
    }
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void web_run_step(const std::function<void()>* step) {
    (*step)();
}

platform::TimerId WebTime::start(platform::Timer timer) {
    const platform::TimerId id = Steps::start(std::move(timer));
    if (!stepping()) set_alarm();
    return id;
}

std::optional<std::int64_t> WebTime::clock() const {
    const double now = hidden_since_ >= 0 ? hidden_since_ : emscripten_get_now();
    return static_cast<std::int64_t>(std::floor(now - hidden_for_));
}

void WebTime::move_clock_ahead(std::int64_t milliseconds) {
    hidden_for_ -= static_cast<double>(milliseconds);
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

void WebTime::run(const std::function<void()>& step) {
    char* const caught = run_step_in_page(&step);
    if (caught == nullptr) return;
    std::string error = caught;
    std::free(caught);
    throw std::runtime_error(error);
}

void WebTime::set_alarm() {
    if (alarm_) emscripten_clear_timeout(alarm_);
    alarm_ = 0;
    if (hidden_since_ >= 0) return;
    const std::optional<std::int64_t> wait = alarm_wait();
    if (!wait) return;
    const auto ring = [](void* self) {
        auto& time = *static_cast<WebTime*>(self);
        time.alarm_ = 0;
        time.dispatch([] {});
    };
    alarm_ = emscripten_set_timeout(ring, static_cast<double>(*wait), this);
}

}  // namespace web
