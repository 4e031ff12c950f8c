// The one text layout of every front end. It decides where the lines of a text go in its field: the line
// pitch, the baseline in each line, the alignment, how far a text shrinks to fit, where its paint may reach
// and how it is struck when bold; and it keeps the texts laid out most recently. A front end brings only
// what its fonts measure: where a text breaks into lines at a size, and how wide each line is.
//
// The game measures through it and the painter draws what it laid out, so that what is paged is what is seen.
#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "paint/frame.h"
#include "stage/stage.h"

namespace paint {

// A text as the layout placed it. A front end's own kind adds what it paints from.
struct PlacedText : LaidOutText {
    stage::TextExtent extent;
    double block_height = 0;  // with the spacing around every line
    double size = 0;          // of the lines, after any shrinking
    int pixel_size = 1;       // of the font: a whole number of pixels a unit
    Rect glyphs;              // around the glyphs as the fonts measure them, from the top left of the lines

    // Where the block of lines starts, from the top left corner of the field's units.
    Point origin(const stage::TextStyle& style, const Rect& field) const;
};

// The size in whole pixels at which a font draws text of `size` pixels: its nearest, and at least 1.
int pixel_size(double size);

// The places of the lines of one text, in the order that a front end's fonts break them.
class LinePlacer {
public:
    LinePlacer(const stage::TextStyle& style, double size, double width);

    double size() const { return size_; }
    int pixel_size() const;
    double width() const { return width_; }  // of the field, which a line may fill

    // Where the next line starts, `line_width` wide: its left edge and its baseline, from the top left
    // of the block of lines.
    Point next(double line_width);

    int lines() const { return lines_; }
    double widest() const { return widest_; }

private:
    double size_;
    double width_;
    double pitch_;
    double share_before_;  // of the room that the line leaves
    int lines_ = 0;
    double widest_ = 0;
};

// How far apart the two strikes of a bold text lie from where it would be drawn once: the fonts have one
// weight, and emboldening the outlines clogs dense kanji, where striking twice does not. By the style's
// size, whatever the text shrank to.
double bold_spread(const stage::TextStyle& style);

// What decides how a text is laid out beside the text itself; a cache of what is drawn from the layout
// keys by it too.
std::array<double, 8> layout_key(const stage::TextStyle& style, const Rect& field);

class TextLayout : public stage::TextMeasurer, public TextLayouter {
public:
    TextLayout() = default;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    stage::TextExtent measure(const std::string& text, const stage::TextStyle& style,
                              const Rect& field) final;
    LaidOut lay_out(const std::string& text, const stage::TextStyle& style, const Rect& field) final;

    // Shared, so that a painter may keep what it painted while the layout forgets it.
    std::shared_ptr<const PlacedText> placed(const std::string& text, const stage::TextStyle& style,
                                             const Rect& field);

    // Forgets the texts laid out.
    void forget();

protected:
    ~TextLayout() override = default;

    // The text in the style's font at `lines.pixel_size()`, broken into lines of at most `lines.width()`
    // where the style wraps, each placed by `lines.next` in turn. The layout fills in the rest.
    virtual std::unique_ptr<PlacedText> break_lines(const std::string& text, const stage::TextStyle& style,
                                                    LinePlacer& lines) = 0;

private:
    std::unique_ptr<PlacedText> lay_out_at(double size, const std::string& text,
                                           const stage::TextStyle& style, double width);

    using Key = std::tuple<std::string, std::array<double, 8>>;
    struct Kept {
        Key key;
        std::shared_ptr<const PlacedText> placed;
    };

    // The texts laid out most recently, the latest first, each found through `places_`. The longest
    // unused goes when a new one would pass the bound.
    std::list<Kept> recent_;
    std::map<Key, std::list<Kept>::iterator> places_;
};

}  // namespace paint
