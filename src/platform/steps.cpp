#include "platform/steps.h"

#include <algorithm>
#include <exception>

namespace platform {

void Steps::dispatch(const std::function<void()>& handler) {
    take_step(handler, false);
}

void Steps::take_step(const std::function<void()>& handler, bool an_answer) {
    if (halted_) return;
    if (stepping_) return handler();
    stepping_ = true;
    ++steps_begun_;
    try {
        // Everything that reads the front end's clock is within `run`, whose machine may throw there.
        run([&] {
            const std::optional<std::int64_t> time = clock();
            if (an_answer && !time) {
                after(0, handler);
                return;
            }
            advance_to(std::max(time.value_or(now()), now()));
            handler();
            advance_to(now());
            if (after_dispatch) after_dispatch();
        });
    } catch (const std::exception& error) {
        end_in_fault(error.what());
        return;
    } catch (...) {
        // Not one of the standard library's kind, and so telling nothing of itself.
        end_in_fault(unknown_fault);
        return;
    }
    stepping_ = false;
    set_alarm();
}

void Steps::fast_forward(std::int64_t time) {
    const std::int64_t from = clock().value_or(now());
    advance_to(std::max(time, now()));
    if (time > from) move_clock_ahead(time - from);
}

// Called within the handler that caught the error, so that with nobody to tell it goes on as it came.
void Steps::end_in_fault(const std::string& error) {
    stepping_ = false;
    halt();
    if (!on_fault) throw;
    on_fault(error);
}

std::optional<std::int64_t> Steps::alarm_wait() const {
    const std::optional<std::int64_t> due = next_due();
    const std::optional<std::int64_t> time = clock();
    if (!due || !time || halted_) return std::nullopt;
    return std::max(*due - *time, least_sleep_ms);
}

void Steps::halt() {
    halted_ = true;
    set_alarm();
}

}  // namespace platform
