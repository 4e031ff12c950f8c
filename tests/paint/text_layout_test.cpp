#include "paint/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using paint::PlacedText;
using stage::Rect;
using stage::TextStyle;

// Fonts in which every byte is as wide as the font's pixel size and a line holds as many as fit, with
// where each line went.
struct Placed : PlacedText {
    std::vector<stage::Point> places;
};

class BoxLayout final : public paint::TextLayout {
public:
    int laid_out = 0;

private:
    std::unique_ptr<PlacedText> break_lines(const std::string& text, const TextStyle& style,
                                            paint::LinePlacer& lines) override {
        ++laid_out;
        auto placed = std::make_unique<Placed>();
        const double wide = lines.pixel_size();
        const auto fitting = style.wrap
                                 ? std::max<std::size_t>(static_cast<std::size_t>(lines.width() / wide), 1)
                                 : text.size();
        std::size_t at = 0;
        do {
            const std::size_t count = std::min(fitting, text.size() - at);
            const stage::Point place = lines.next(static_cast<double>(count) * wide);
            placed->places.push_back(place);
            placed->glyphs =
                placed->glyphs.united({place.x, place.y - wide, static_cast<double>(count) * wide, wide});
            at += count;
        } while (at < text.size());
        return placed;
    }
};

const Placed& placed(BoxLayout& layout, const std::string& text, const TextStyle& style, const Rect& field) {
    return static_cast<const Placed&>(*layout.placed(text, style, field));
}

TEST(TextLayout, PlacesEachLineByItsPitchAndTheStylesAlignment) {
    BoxLayout layout;
    struct Case {
        TextStyle::Align horizontal;
        TextStyle::Align vertical;
        double x;  // of each line, whose last is shorter
        double last_x;
        double top;  // of the block of lines in the field
    };
    // Three lines of 10 pixels a character in a field of 45 × 100: 40, 40 and 20 wide.
    const std::vector<Case> cases = {
        {TextStyle::Align::start, TextStyle::Align::start, 0, 0, 0},
        {TextStyle::Align::centre, TextStyle::Align::centre, 2.5, 12.5, (100 - 3 * 15) / 2.0},
        {TextStyle::Align::end, TextStyle::Align::end, 5, 25, 100 - 3 * 15},
    };
    for (const Case& test : cases) {
        const TextStyle style{
            .size = 10, .line_height = 1.5, .horizontal = test.horizontal, .vertical = test.vertical};
        const Rect field{7, 3, 45, 100};
        const Placed& text = placed(layout, "abcdefghij", style, field);
        ASSERT_EQ(text.places.size(), 3U);
        EXPECT_EQ(text.extent.lines, 3);
        EXPECT_DOUBLE_EQ(text.extent.width, 40);
        // The spacing below the last line is not part of the text; the block keeps it.
        EXPECT_DOUBLE_EQ(text.extent.height, 3 * 15 - 2.5);
        EXPECT_DOUBLE_EQ(text.block_height, 3 * 15);
        for (std::size_t line = 0; line < 3; ++line) {
            EXPECT_DOUBLE_EQ(text.places[line].x, line == 2 ? test.last_x : test.x);
            // The em box in the middle of its line.
            EXPECT_DOUBLE_EQ(text.places[line].y, 15.0 * static_cast<double>(line) + 2.5 + 8.7);
        }
        EXPECT_EQ(text.origin(style, field), (stage::Point{7, 3 + test.top}));
    }
}

TEST(TextLayout, ShrinksATextThatDoesNotFitAsFarAsItMay) {
    BoxLayout layout;
    const TextStyle style{.size = 20, .line_height = 1, .wrap = false, .min_size = 12};
    struct Case {
        double width;
        int pixel_size;
    };
    for (const Case test : {Case{400, 20}, Case{150, 15}, Case{50, 12}}) {
        const Placed& text = placed(layout, "abcdefghij", style, {0, 0, test.width, 30});
        EXPECT_EQ(text.pixel_size, test.pixel_size) << test.width;
        // What the game measures is what is painted.
        EXPECT_EQ(layout.measure("abcdefghij", style, {0, 0, test.width, 30}).width, 10.0 * test.pixel_size);
    }
    // Without a least size, a text keeps its own.
    EXPECT_EQ(placed(layout, "abcdefghij", {.size = 20, .wrap = false}, {0, 0, 50, 30}).pixel_size, 20);
}

// A font draws at whole pixels, the nearest, and never at none: the layout and the desktop's field editor.
TEST(TextLayout, DrawsAtTheNearestWholePixelAndAtLeastOne) {
    const std::pair<double, int> cases[] = {{12.5, 13}, {12.49, 12}, {0.4, 1}, {0, 1}};
    for (const auto& [size, pixels] : cases) EXPECT_EQ(paint::pixel_size(size), pixels) << size;
}

// Every front end paints a shrunk text's outline and double strike, and repaints around them, as far out as
// its style's size says, as the desktop always has.
TEST(TextLayout, AShrunkTextReachesAndIsStruckByItsStylesSize) {
    BoxLayout layout;
    const TextStyle style{.size = 20,
                          .line_height = 1,
                          .bold = true,
                          .outline = stage::Color{},
                          .outline_width = 2,
                          .wrap = false,
                          .min_size = 10};
    const Rect field{5, 5, 100, 20};
    const paint::LaidOut laid = layout.lay_out("abcdefghij", style, field);
    const auto& text = static_cast<const Placed&>(*laid.text);
    ASSERT_EQ(text.pixel_size, 10);
    const double margin = 20 * 0.3 + 2;
    const stage::Point origin = text.origin(style, field);
    EXPECT_DOUBLE_EQ(laid.reach.x, origin.x + text.glyphs.x - margin);
    EXPECT_DOUBLE_EQ(laid.reach.y, origin.y + text.glyphs.y - margin);
    EXPECT_DOUBLE_EQ(laid.reach.width, text.glyphs.width + 2 * margin);
    EXPECT_DOUBLE_EQ(laid.reach.height, text.glyphs.height + 2 * margin);
    EXPECT_DOUBLE_EQ(paint::bold_spread(style), 20.0 / 70);
    EXPECT_EQ(paint::bold_spread({.size = 20}), 0);
}

TEST(TextLayout, KeepsWhatIsInUseAndForgetsWhenAsked) {
    BoxLayout layout;
    const TextStyle style;
    const Rect field{0, 0, 200, 40};
    const auto in_use = layout.placed("in use", style, field);
    const auto unused = layout.placed("unused", style, field);
    for (int other = 0; other < 400; ++other) {
        layout.placed(std::to_string(other), style, field);
        ASSERT_EQ(layout.placed("in use", style, field), in_use) << "after " << other << " others";
    }
    EXPECT_NE(layout.placed("unused", style, field), unused);
    // Each style and field lays a text out anew.
    EXPECT_NE(layout.placed("in use", {.size = 16}, field), in_use);
    EXPECT_NE(layout.placed("in use", style, {0, 0, 201, 40}), in_use);

    const int before = layout.laid_out;
    layout.forget();
    EXPECT_NE(layout.placed("in use", style, field), in_use);
    EXPECT_EQ(layout.laid_out, before + 1);
}

}  // namespace
