// The page's side of the text layout (paint/text_layout.h): lines broken by the advances of the page's
// own fonts, as the canvas measures them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "paint/text_layout.h"

namespace web {

struct LaidLine {
    std::string text;
    double x = 0;         // from the left edge of the field
    double baseline = 0;  // from the top of the block of lines
    double width = 0;
};

struct LaidText : paint::PlacedText {
    std::vector<LaidLine> lines;
};

// How wide a character is in one of the fonts at 100 pixels. The page's canvas measures; tests give their
// own.
using Advances = std::function<double(stage::TextStyle::Font font, const std::string& character)>;

// Lines broken from the advances of the page's fonts, without kerning, so that a line is as wide as its
// characters.
class TextLayout final : public paint::TextLayout {
public:
    explicit TextLayout(Advances advances) : advances_(std::move(advances)) {}

    std::shared_ptr<const LaidText> laid_out(const std::string& text, const stage::TextStyle& style,
                                             const stage::Rect& field) {
        return std::static_pointer_cast<const LaidText>(placed(text, style, field));
    }

    // Forgets the laid-out texts; the advances of the characters stay.
    void let_go() { forget(); }
    // Forgets the advances too: a font has come with characters that were measured in another before.
    void fonts_came() {
        forget();
        advance_of_.clear();
    }

private:
    std::unique_ptr<paint::PlacedText> break_lines(const std::string& text, const stage::TextStyle& style,
                                                   paint::LinePlacer& lines) override;
    double advance(stage::TextStyle::Font font, const std::string& character);

    Advances advances_;
    std::map<std::pair<int, std::string>, double> advance_of_;
};

}  // namespace web
