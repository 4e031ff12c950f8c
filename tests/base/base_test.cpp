#include <gmock/gmock.h>

#include <cmath>

#include "base/fields.h"
#include "base/list.h"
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
    // Past the plain range, and at its ends.
    const std::pair<double, const char*> cases[] = {{1e21, "1e+21"},          {1e20, "100000000000000000000"},
                                                    {1e-7, "1e-07"},          {-0.000001, "-0.000001"},
                                                    {123.456, "123.456"},     {5e-324, "5e-324"},
                                                    {-INFINITY, "-Infinity"}, {NAN, "NaN"}};
    for (const auto& [x, text] : cases) EXPECT_EQ(number_text(x), text);
}

TEST(Number, ReadsLenientlyOrStrictly) {
    EXPECT_EQ(to_number(""), 0);
    EXPECT_EQ(to_number(" -1.5 "), -1.5);
    for (const char* const text : {"12x", "nan", "inf", "1e999", "0x10", "- 1"})
        EXPECT_TRUE(std::isnan(to_number(text))) << text;
    for (const char* const text : {" 1", "+1", "1e999", "0x1p3"}) EXPECT_FALSE(parse_number(text)) << text;
    EXPECT_EQ(parse_number("2.5e-3"), 0.0025);
    for (const char* const text : {"", " 1", "1.5", "99999999999"}) EXPECT_FALSE(parse_int(text)) << text;
}

TEST(List, AlgorithmsTakeAProjection) {
    struct Row {
        int id;
        int score;
    };
    std::vector<Row> rows = {{1, 5}, {2, 9}, {3, 5}, {4, 9}};
    base::stable_sort(rows, std::greater{}, &Row::score);
    std::vector<int> order;
    for (const Row& row : rows) order.push_back(row.id);
    EXPECT_THAT(order, ElementsAre(2, 4, 1, 3)) << "ties keep their order";
    EXPECT_EQ(base::find(rows, 3, &Row::id)->score, 5);
    EXPECT_EQ(base::count(rows, 9, &Row::score), 2);
    EXPECT_EQ(base::max_element(rows, {}, &Row::score)->id, 2) << "the first of the greatest";
    const auto [least, greatest] = base::minmax(rows, {}, &Row::score);
    EXPECT_EQ(least.id, 1) << "the first of the least";
    EXPECT_EQ(greatest.id, 4) << "the last of the greatest";
    base::sort(rows, {}, &Row::id);
    EXPECT_EQ(base::lower_bound(rows, 3, {}, &Row::id)->id, 3);
    std::vector<int> backwards;
    for (const Row& row : base::reversed(rows)) backwards.push_back(row.id);
    EXPECT_THAT(backwards, ElementsAre(4, 3, 2, 1));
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
