/*
 * Pins the edge cases of the number, date, version and time helpers.
 */
#include "game/core/format.h"

#include <gtest/gtest.h>

#include "game/core/game_time.h"

namespace core {
namespace {

TEST(Format, RoundsHalvesUpwards) {
    EXPECT_EQ(sg2(0.125), 0.13);
    EXPECT_EQ(sg2(-0.125), -0.12);
    // 1.005 is stored slightly below its decimal value, so it falls just short of the half and
    // rounds down.
    EXPECT_EQ(sg2(1.005), 1);
}

TEST(Format, PadsButNeverCuts) {
    EXPECT_EQ(桁変換2(5, 3), "005");
    EXPECT_EQ(桁変換2(12345, 3), "12345");
}

TEST(Format, ShowsDatesWithoutLeadingZeros) {
    EXPECT_EQ(date変換("20240105"), "2024.1.5");
    EXPECT_EQ(date変換("202412312359"), "2024.12.31");
    // Without digits the year stays empty, while month and day become 0.
    EXPECT_EQ(date変換(""), ".0.0");
}

TEST(Format, ComparesVersionsByTheirNumbers) {
    // Only the first two parts count, 2 and 10 giving 210; a missing or unreadable second part
    // makes the whole result 0.
    EXPECT_EQ(ver数値化("2.10.7"), 210);
    EXPECT_EQ(ver数値化("3"), 0);
    EXPECT_EQ(ver数値化("3.x"), 0);
}

TEST(GameTime, CarriesMinutesButNeverBorrows) {
    EXPECT_EQ(分を日時分に(1439), (TimeTriplet{0, 23, 59}));
    EXPECT_EQ(分を日時分に(日時分を分に(2, 1, 1)), (TimeTriplet{2, 1, 1}));
    // Division truncates towards zero, so -5 stays in the minutes instead of borrowing an hour.
    EXPECT_EQ(分を日時分に(-5), (TimeTriplet{0, 0, -5}));
}

}  // namespace
}  // namespace core
