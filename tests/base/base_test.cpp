/*
 * Checks the base helpers for numbers, lists, texts and field visiting, mostly by setting fixed
 * inputs beside their expected results. The broadest test makes numbers and texts from a seeded
 * generator and measures printing and reading against the C library's printf and strtod, with two
 * helpers that count digits. Otherwise the tests share nothing declared here, and each can run
 * alone.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/list.h"
#include "base/number.h"
#include "base/text.h"

using namespace base;
using testing::ElementsAre;

TEST(Number, AStoreCutsWrapsAndForgetsNonNumbers) {
    // The fraction is cut towards zero, and the whole part is then taken modulo 2^32: 4294967301
    // is 2^32 + 5 and gives 5, and 2^31 wraps to the least int. 1e300 is a multiple of 2^32, hence
    // 0.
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
    // A half goes up, not away from zero: std::round would give -3 here.
    EXPECT_EQ(round_int(-2.5), -2);
    EXPECT_EQ(round_int(-2.51), -3);
}

TEST(Number, PrintsInItsShortestForm) {
    // Negative zero loses its sign, and 0.1 + 0.2 is a different double from 0.3, so it needs all
    // 17 digits.
    EXPECT_EQ(cat(3.0, " ", -0.0, " ", 0.1 + 0.2, " ", 1500000.0, " ", -12),
              "3 0 0.30000000000000004 1500000 -12");
    // Past the plain range, and at its ends.
    const std::pair<double, const char*> cases[] = {{1e21, "1e+21"},          {1e20, "100000000000000000000"},
                                                    {1e-7, "1e-07"},          {-0.000001, "-0.000001"},
                                                    {123.456, "123.456"},     {5e-324, "5e-324"},
                                                    {-INFINITY, "-Infinity"}, {NAN, "NaN"}};
    for (const auto& [x, text] : cases) EXPECT_EQ(number_text(x), text);
}

// The C library's printf and strtod, tried digit by digit, are the measure of the shortest text.
int fewest_digits(double x) {
    char text[64];
    // The format puts one digit before the point, so precision 0 tries one digit and 15 tries
    // sixteen. For 0.25 precision 0 does not read back, 2.5e-01 does, and the answer is 2.
    for (int precision = 0; precision < 16; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, x);
        if (std::strtod(text, nullptr) == x) return precision + 1;
    }
    // Seventeen significant digits bring back any double, so this needs no try.
    return 17;
}

// Counts from the first digit that is not zero to the last, so zeros that only hold a place are
// left out: 1500000 gives 2 and 0.0305 gives 3. The digits of an exponent are cut off first.
int significant_digits(const std::string& text) {
    std::string digits;
    for (const char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9') digits += c;
    const auto first = digits.find_first_not_of('0');
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// Short decimals, which the web build prints and reads without the C library, and their neighbours, which
// it leaves to it, powers of two, whose doubles read back from further above than below, and any double.
TEST(Number, PrintsAndReadsAsTheCLibraryDoes) {
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937_64 dice(7);
    std::vector<double> numbers = {0.1 + 0.2,          1.0 / 3, 2.0 / 3,          0.3, 9.5, 99.99, 1e15 + 0.5,
                                   4503599627370495.5, 1e-6,    123456789012345.6};
    for (int n = -19; n <= 69; ++n) numbers.push_back(std::ldexp(1.0, n));
    for (int i = 0; i < 1500; ++i) {
        const int length = static_cast<int>(dice() % 15) + 1;
        // Below 10^15 a whole number is exact in a double, so the one division rounds just once,
        // to the double nearest the short decimal.
        const double whole = static_cast<double>(dice() % static_cast<std::uint64_t>(std::pow(10.0, length)));
        numbers.push_back(whole / std::pow(10.0, static_cast<double>(dice() % 16)));
    }
    for (int i = 0; i < 500; ++i) {
        double x = 0;
        // Random bits may spell a NaN, an infinity or zero; those are drawn again.
        do {
            const std::uint64_t bits = dice();
            std::memcpy(&x, &bits, sizeof x);
        } while (!std::isfinite(x) || x == 0);
        int exponent = 0;
        const double fraction = std::frexp(x, &exponent);
        // Keeps the random fraction but moves the exponent to between -20 and 69, since most
        // random doubles would be extremely large or small.
        numbers.push_back(std::ldexp(fraction, static_cast<int>(dice() % 90) - 20));
    }
    // The count is fixed before the loop, which appends to the same vector and would otherwise
    // never reach its end.
    const std::size_t chosen = numbers.size();
    for (std::size_t i = 0; i < chosen; ++i) {
        numbers.push_back(std::nextafter(numbers[i], 0.0));
        numbers.push_back(std::nextafter(numbers[i], INFINITY));
        numbers.push_back(-numbers[i]);
    }
    for (const double x : numbers) {
        // A drawn whole number may be 0, which has no significant digits to count.
        if (x == 0) continue;
        const std::string text = number_text(x);
        EXPECT_EQ(parse_number(text), x) << text;
        // The second printing and reading show that an answer does not depend on the calls before
        // it.
        EXPECT_EQ(number_text(x), text) << "printed again";
        EXPECT_EQ(parse_number(text), x) << text << " read again";
        // Whole numbers past 2^53 print all their digits in plain notation on the desktop.
        if (std::abs(x) < 9007199254740992.0) {
            // Reading back alone would also be met by 17 digits every time; this holds the text to
            // the shortest.
            EXPECT_EQ(significant_digits(text), fewest_digits(x)) << text;
        }
    }
    // Texts, as the layouts and the masters write them, read as strtod reads them.
    for (int i = 0; i < 2000; ++i) {
        std::string text = std::to_string(dice() % 100000000000000);
        // Counted from the end: 2 turns 12345 into 123.45. Zero, the size and one past it leave
        // the number whole.
        const std::size_t point = dice() % (text.size() + 2);
        if (point > 0 && point < text.size()) text.insert(text.size() - point, ".");
        if (text.find('.') == std::string::npos && dice() % 4 == 0)
            text.insert(0, "0." + std::string(dice() % 8, '0'));
        // The sign goes in last, so that it stands before a leading "0." too.
        if (dice() % 4 == 0) text.insert(0, "-");
        EXPECT_EQ(parse_number(text), std::strtod(text.c_str(), nullptr)) << text;
        EXPECT_EQ(parse_number(text), std::strtod(text.c_str(), nullptr)) << text << " read again";
    }
}

TEST(Number, ReadsLenientlyOrStrictly) {
    EXPECT_EQ(to_number(""), 0);
    EXPECT_EQ(to_number(" -1.5 "), -1.5);
    for (const char* const text : {"12x", "nan", "inf", "1e999", "0x10", "- 1"})
        EXPECT_TRUE(std::isnan(to_number(text))) << text;
    // Unlike to_number, this takes no space at the ends; a plus sign, hexadecimal and overflow
    // give no value either.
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
    // The rows now stand as 2, 4, 1, 3, so among equals the least is the earlier, 1, and the
    // greatest the later, 4.
    const auto [least, greatest] = base::minmax(rows, {}, &Row::score);
    EXPECT_EQ(least.id, 1) << "the first of the least";
    EXPECT_EQ(greatest.id, 4) << "the last of the greatest";
    // lower_bound needs the rows in order of the id it searches by.
    base::sort(rows, {}, &Row::id);
    EXPECT_EQ(base::lower_bound(rows, 3, {}, &Row::id)->id, 3);
    std::vector<int> backwards;
    for (const Row& row : base::reversed(rows)) backwards.push_back(row.id);
    EXPECT_THAT(backwards, ElementsAre(4, 3, 2, 1));
}

TEST(Text, SplittingKeepsEmptyPieces) {
    // Three separators make four pieces, and an empty text makes one.
    EXPECT_THAT(split(",a,,", ","), ElementsAre("", "a", "", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
}

TEST(Text, TrimmingTakesOnlySpacesAndTabsAtTheEnds) {
    EXPECT_EQ(base::trimmed(" \tgzip; q=0 \t"), "gzip; q=0");
    EXPECT_EQ(base::trimmed(" \t "), "");
    EXPECT_EQ(base::trimmed("\ngzip\r"), "\ngzip\r");
}

TEST(Text, LengthsCountUtf16UnitsAndNeverHalveACharacter) {
    EXPECT_EQ(utf16_length("aあ𩸽"), 4);
    // The last character takes two units, so a limit of 3 stops after 2.
    EXPECT_EQ(utf16_prefix("aあ𩸽", 3), "aあ");
    EXPECT_EQ(utf16_prefix("aあ𩸽", 4), "aあ𩸽");
}

TEST(Text, RecognisesBrokenUtf8) {
    // Characters of one, two, three and four bytes.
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
    // The visitor is generic because the fields differ in type; it is called in the order FIELDS
    // lists them.
    Heroine().visit_fields([&](std::string_view name, auto& value) { seen += cat(name, "=", value, ";"); });
    EXPECT_EQ(seen, "体力=100;sleep=0.5;");
}
