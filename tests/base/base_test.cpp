#include <gmock/gmock.h>

#include <cmath>

#include "base/bundle.h"
#include "base/fields.h"
#include "base/number.h"
#include "base/text.h"

using namespace base;
using testing::ElementsAre;

TEST(Number, AStoreCutsWrapsAndForgetsNonNumbers) {
    const std::pair<double, int> cases[] = {{99.5, 99},
                                            {-2.7, -2},
                                            {-0.5, 0},
                                            {NAN, 0},
                                            {INFINITY, 0},
                                            {4294967301.0, 5},
                                            {1e300, 0},
                                            {2147483648.0, INT32_MIN},
                                            {-2147483649.0, INT32_MAX}};
    for (const auto& [real, stored] : cases) EXPECT_EQ(to_int(real), stored) << real;
}

TEST(Number, HalvesRoundUpwards) {
    EXPECT_EQ(round_int(2.5), 3);
    EXPECT_EQ(round_int(-2.5), -2);
    EXPECT_EQ(round_int(-2.51), -3);
}

TEST(Number, PrintsInItsShortestForm) {
    EXPECT_EQ(cat(3.0, " ", -0.0, " ", 0.1 + 0.2, " ", 1500000.0, " ", -12),
              "3 0 0.30000000000000004 1500000 -12");
}

TEST(Number, ReadsLenientlyOrStrictly) {
    EXPECT_EQ(to_number(""), 0);
    EXPECT_EQ(to_number(" -1.5 "), -1.5);
    for (const char* const text : {"12x", "nan", "inf", "1e999"})
        EXPECT_TRUE(std::isnan(to_number(text))) << text;
    for (const char* const text : {"", " 1", "1.5", "99999999999"}) EXPECT_FALSE(parse_int(text)) << text;
}

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(split(",a,,", ","), ElementsAre("", "a", "", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
}

TEST(Text, LengthsCountUtf16UnitsAndNeverHalveACharacter) {
    EXPECT_EQ(utf16_length("aあ𩸽"), 4);
    EXPECT_EQ(utf16_prefix("aあ𩸽", 3), "aあ");
    EXPECT_EQ(utf16_prefix("aあ𩸽", 4), "aあ𩸽");
}

TEST(Text, RecognisesBrokenUtf8) {
    EXPECT_TRUE(is_valid_utf8("aéあ𩸽"));
    for (const char* const text : {"\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\x80"})
        EXPECT_FALSE(is_valid_utf8(text));
}

TEST(Bundle, RefusesATruncatedStream) {
    const std::string stream("\x78\x9c\x4b\x4c\x4a\x06\x00\x02\x4d\x01\x27", 11);
    EXPECT_EQ(inflate(stream), "abc");
    EXPECT_FALSE(inflate(stream.substr(0, 8)));
}

struct Heroine {
    int 体力 = 100;
    double sleep = 0.5;
    FIELDS(体力, sleep)
};

TEST(Fields, AreVisitedUnderTheirOwnNames) {
    std::string seen;
    Heroine().visit_fields([&](std::string_view name, auto& value) { seen += cat(name, "=", value, ";"); });
    EXPECT_EQ(seen, "体力=100;sleep=0.5;");
}
