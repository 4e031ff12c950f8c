/*
 * Names a moment in UTC, so that the machine's time zone does not matter.
 */
#include "platform/database.h"

#include <array>
#include <ctime>

namespace platform {

std::string aside_name(std::chrono::system_clock::time_point when) {
    const std::time_t time = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&time, &utc);
    // Room for the name's 26 characters and the closing null.
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "unreadable-%Y%m%d-%H%M%S", &utc);
    return stamp.data();
}

}  // namespace platform
