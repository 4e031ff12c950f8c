#include "platform/steps.h"

#include <algorithm>
#include <exception>

namespace platform {

void Steps::dispatch(const std::function<void()>& handler) {
    if (halted_) return;
    if (stepping_) return handler();
    stepping_ = true;
    try {
        advance_to(std::max(clock().value_or(now()), now()));
        handler();
        advance_to(now());
        if (after_dispatch) after_dispatch();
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

// Called within the handler that caught the error, so that with nobody to tell it goes on as it came.
void Steps::end_in_fault(const std::string& error) {
    stepping_ = false;
    halt();
    if (!on_fault) throw;
    on_fault(error);
}

void Steps::fail(const std::string& error) {
    if (halted_) return;
    stepping_ = false;
    halt();
    if (on_fault) on_fault(error);
}

void Steps::halt() {
    halted_ = true;
    set_alarm();
}

}  // namespace platform
