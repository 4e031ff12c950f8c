/*
 * Checks that a whole compressed stream unpacks and that one cut short gives no result.
 */
#include <gtest/gtest.h>

#include "base/bundle.h"

namespace base {
namespace {

TEST(Bundle, RefusesATruncatedStream) {
    const std::string stream("\x78\x9c\x4b\x4c\x4a\x06\x00\x02\x4d\x01\x27", 11);
    EXPECT_EQ(inflate(stream), "abc");
    EXPECT_FALSE(inflate(stream.substr(0, 8)));
}

}  // namespace
}  // namespace base
