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
        stepping_ = false;
        halt();
        if (!on_fault) throw;
        on_fault(error.what());
        return;
    }
    stepping_ = false;
    set_alarm();
}

void Steps::halt() {
    halted_ = true;
    set_alarm();
}

}  // namespace platform
