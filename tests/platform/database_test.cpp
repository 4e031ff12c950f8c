#include "platform/database.h"

#include <gmock/gmock.h>

namespace {

// Both front ends have always named the place of a file set aside so.
TEST(AsideName, IsTheUtcTimeToTheSecond) {
    using std::chrono::system_clock;
    const std::pair<system_clock::time_point, std::string> cases[] = {
        {system_clock::from_time_t(1798628220) + std::chrono::milliseconds(999),
         "unreadable-20261230-105700"},
        {system_clock::from_time_t(1798859045), "unreadable-20270102-030405"},
    };
    for (const auto& [when, name] : cases) EXPECT_EQ(platform::aside_name(when), name);
}

}  // namespace
