// The one text layout of the page: it measures for the game and lays out the lines that the painter
// draws, with the advances of the page's own fonts, so that what is paged is what is seen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "paint/frame.h"
#include "stage/stage.h"

namespace web {

struct LaidLine {
    std::string text;
    double x = 0;         // from the left edge of the field
    double baseline = 0;  // from the top of the block of lines
    double width = 0;
};

struct LaidText : paint::LaidOutText {
    stage::TextExtent extent;
    double block_height = 0;  // with the spacing around every line
    double size = 0;          // of the lines, after any shrinking
    int pixel_size = 1;       // of the font, a whole number as on the desktop
    std::vector<LaidLine> lines;

    // Where the block of lines starts, from the top left corner of the field's units.
    stage::Point origin(const stage::TextStyle& style, const stage::Rect& field) const;
};

// How wide a character is in one of the fonts at 100 pixels. The page's canvas measures; tests give their
// own.
using Advances = std::function<double(stage::TextStyle::Font font, const std::string& character)>;

class TextLayout : public stage::TextMeasurer, public paint::TextLayouter {
public:
    explicit TextLayout(Advances advances) : advances_(std::move(advances)) {}

    stage::TextExtent measure(const std::string& text, const stage::TextStyle& style,
                              const stage::Rect& field) override;

    // Shared, so that a painter may keep what it painted while the layout forgets it.
    std::shared_ptr<const LaidText> laid_out(const std::string& text, const stage::TextStyle& style,
                                             const stage::Rect& field);
    // The same for a frame, with where its glyphs, outline and double strike may reach.
    paint::LaidOut lay_out(const std::string& text, const stage::TextStyle& style,
                           const stage::Rect& field) override;

    // Forgets the laid-out texts; the advances of the characters stay.
    void let_go() { laid_.clear(); }
    // Forgets the advances too: a font has come with characters that were measured in another before.
    void fonts_came() {
        laid_.clear();
        advance_of_.clear();
    }

private:
    LaidText lay_out_at(double size, const std::string& text, const stage::TextStyle& style, double width);
    double advance(stage::TextStyle::Font font, const std::string& character);

    using Key = std::tuple<std::string, std::array<double, 8>>;
    Advances advances_;
    std::map<Key, std::shared_ptr<const LaidText>> laid_;
    std::map<std::pair<int, std::string>, double> advance_of_;
};

}  // namespace web
