/*
 * Checks how text is broken into lines, measured, aligned and shrunk, using a made-up font whose
 * widths can be worked out by hand. Each test gets its own TextLayout from layout(), so no state
 * passes between tests. The line-breaking tests go through lines_of, which keeps just the text of
 * the laid lines; the others read positions, sizes and extents from the layout directly.
 */
#include "web/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace web {
namespace {

using stage::TextStyle;

// Every character of ASCII half as wide as any other, as in the game's fonts.
TextLayout layout() {
    // Widths are for a size of 100, so at size 15 a full-width character takes 15 units and an
    // ASCII one 7.5. The byte count tells them apart, as UTF-8 stores ASCII in one byte and あ in
    // three.
    return TextLayout(
        [](TextStyle::Font, const std::string& character) { return character.size() == 1 ? 50.0 : 100.0; });
}

std::vector<std::string> lines_of(const std::string& text, double width, TextStyle style = {}) {
    TextLayout measurer = layout();
    std::vector<std::string> lines;
    for (const LaidLine& line : measurer.laid_out(text, style, {0, 0, width, 500})->lines)
        lines.push_back(line.text);
    return lines;
}

std::string repeated(const std::string& character, int count) {
    std::string text;
    for (int index = 0; index < count; ++index) text += character;
    return text;
}

// A message line of the game holds 24 full-width characters, at 15 units each.
constexpr double message_width = 24 * 15;

TEST(WebTextLayout, BreaksLinesWhereTheGameExpects) {
    struct Case {
        const char* what;
        std::string text;
        double width;
        std::vector<std::string> lines;
    };
    // In the bracket case, 23 characters and 「 would fill the 24 places exactly, yet 「 moves down
    // to stay with what it opens. "hello world" needs 82.5 units of the 60 given, so it breaks
    // after the space.
    const std::vector<Case> cases = {
        {"24 full-width characters fill one line", repeated("あ", 24), message_width, {repeated("あ", 24)}},
        {"the 25th goes to the next", repeated("あ", 25), message_width, {repeated("あ", 24), "あ"}},
        {"a full stop never begins a line",
         repeated("あ", 24) + "。",
         message_width,
         {repeated("あ", 23), "あ。"}},
        {"an opening bracket never ends one",
         repeated("あ", 23) + "「い」",
         message_width,
         {repeated("あ", 23), "「い」"}},
        {"words of ASCII break between them", "hello world", 8 * 7.5, {"hello ", "world"}},
        {"a word longer than the line breaks anywhere", "abcdefghij", 4 * 7.5, {"abcd", "efgh", "ij"}},
        {"a line break is kept, and so is an empty line", "あ\n\nい", message_width, {"あ", "", "い"}},
        {"an empty text is one empty line", "", message_width, {""}},
    };
    for (const Case& test : cases) {
        // Spaces at the end are dropped from both sides, so a case passes whether or not the
        // layout keeps the space at a break.
        std::vector<std::string> trimmed;
        for (std::string line : lines_of(test.text, test.width)) {
            while (line.ends_with(' ')) line.pop_back();
            trimmed.push_back(line);
        }
        std::vector<std::string> expected;
        for (std::string line : test.lines) {
            while (line.ends_with(' ')) line.pop_back();
            expected.push_back(line);
        }
        EXPECT_EQ(trimmed, expected) << test.what;
    }
}

TEST(WebTextLayout, MeasuresWhatItLaysOut) {
    TextLayout measurer = layout();
    TextStyle style{.size = 15, .line_height = 1.5, .horizontal = TextStyle::Align::centre};
    const stage::Rect field{0, 0, 100, 200};
    const auto laid = measurer.laid_out("あい", style, field);
    ASSERT_EQ(laid->lines.size(), 1U);
    EXPECT_DOUBLE_EQ(laid->lines[0].width, 30);
    // (100 - 30) / 2 = 35.
    EXPECT_DOUBLE_EQ(laid->lines[0].x, 35);  // centred in the field
    EXPECT_EQ(measurer.measure("あい", style, field).lines, 1);
    EXPECT_DOUBLE_EQ(measurer.measure("あい", style, field).width, 30);
    // The spacing below the last line is not part of the height.
    EXPECT_DOUBLE_EQ(measurer.measure("あ\nい", style, field).height, 2 * 22.5 - 3.75);
}

TEST(WebTextLayout, ShrinksATextThatDoesNotFitAsFarAsItMay) {
    TextLayout measurer = layout();
    // Ten characters at size 20 are 200 wide: a field of 150 brings them to 15, one of 50 would
    // need 5 but stops at min_size, and one of 400 does not enlarge them.
    const TextStyle style{.size = 20, .line_height = 1, .wrap = false, .min_size = 12};
    EXPECT_EQ(measurer.laid_out(repeated("あ", 10), style, {0, 0, 150, 30})->pixel_size, 15);
    EXPECT_EQ(measurer.laid_out(repeated("あ", 10), style, {0, 0, 50, 30})->pixel_size, 12);
    EXPECT_EQ(measurer.laid_out(repeated("あ", 10), style, {0, 0, 400, 30})->pixel_size, 20);
}

TEST(WebTextLayout, KeepsAnUnwrappedTextOnOneLine) {
    // Wrapped, these 450 units would take two lines of 360.
    EXPECT_EQ(lines_of(repeated("あ", 30), message_width, {.wrap = false}).size(), 1U);
}

}  // namespace
}  // namespace web
