#include "paint/text_layout.h"

#include <algorithm>

#include "base/number.h"

namespace paint {
namespace {

using stage::TextStyle;

// Twice as many as the most that one screen shows and measures between two frames, at 80 or so, so that
// a screen and the one before it stay laid out; more would only fill with texts of earlier runs.
constexpr std::size_t texts_kept = 200;

}  // namespace

Point PlacedText::origin(const TextStyle& style, const Rect& field) const {
    return {field.x, field.y + (field.height - block_height) * base::code(style.vertical) / 2};
}

LinePlacer::LinePlacer(const TextStyle& style, double size, double width)
    : size_(size),
      width_(width),
      pitch_(size * style.line_height),
      share_before_(base::code(style.horizontal) / 2.0) {}

int pixel_size(double size) {
    return std::max(base::round_int(size), 1);
}

int LinePlacer::pixel_size() const {
    return paint::pixel_size(size_);
}

Point LinePlacer::next(double line_width) {
    // The em box of a Japanese glyph sits in the middle of the line, whichever font supplied it.
    const double baseline = lines_ * pitch_ + (pitch_ - size_) / 2 + size_ * 0.87;
    ++lines_;
    widest_ = std::max(widest_, line_width);
    return {(width_ - line_width) * share_before_, baseline};
}

double bold_spread(const TextStyle& style) {
    return style.bold ? style.size / 70 : 0;
}

std::array<double, 8> layout_key(const TextStyle& style, const Rect& field) {
    return {style.size,
            style.min_size,
            style.line_height,
            field.width,
            field.height,
            1.0 * style.wrap,
            1.0 * base::code(style.font),
            1.0 * base::code(style.horizontal)};
}

std::unique_ptr<PlacedText> TextLayout::lay_out_at(double size, const std::string& text,
                                                   const TextStyle& style, double width) {
    LinePlacer lines(style, size, width);
    std::unique_ptr<PlacedText> laid = break_lines(text, style, lines);
    const double pitch = size * style.line_height;
    laid->size = size;
    laid->pixel_size = lines.pixel_size();
    laid->extent.lines = std::max(lines.lines(), 1);
    laid->extent.width = lines.widest();
    // The spacing below the last line is not part of the text.
    laid->extent.height = laid->extent.lines * pitch - (pitch - size) / 2;
    laid->block_height = laid->extent.lines * pitch;
    return laid;
}

std::shared_ptr<const PlacedText> TextLayout::placed(const std::string& text, const TextStyle& style,
                                                     const Rect& field) {
    Key key{text, layout_key(style, field)};
    if (const auto known = places_.find(key); known != places_.end()) {
        recent_.splice(recent_.begin(), recent_, known->second);
        return known->second->placed;
    }

    std::unique_ptr<PlacedText> laid = lay_out_at(style.size, text, style, field.width);
    for (double size = style.size - 1; style.min_size > 0 && size >= style.min_size; --size) {
        if (laid->extent.fits(field)) break;
        laid = lay_out_at(size, text, style, field.width);
    }
    if (recent_.size() >= texts_kept) {
        places_.erase(recent_.back().key);
        recent_.pop_back();
    }
    recent_.push_front({key, std::move(laid)});
    places_.emplace(std::move(key), recent_.begin());
    return recent_.front().placed;
}

stage::TextExtent TextLayout::measure(const std::string& text, const TextStyle& style, const Rect& field) {
    return placed(text, style, field)->extent;
}

LaidOut TextLayout::lay_out(const std::string& text, const TextStyle& style, const Rect& field) {
    std::shared_ptr<const PlacedText> laid = placed(text, style, field);
    // Beyond its glyphs, a text's outline and double strike reach no further than this.
    const double margin = style.size * 0.3 + (style.outline ? style.outline_width : 0);
    const Point origin = laid->origin(style, field);
    const Rect around = adjusted(laid->glyphs, -margin, -margin, margin, margin);
    return {std::move(laid), {around.x + origin.x, around.y + origin.y, around.width, around.height}};
}

void TextLayout::forget() {
    places_.clear();
    recent_.clear();
}

}  // namespace paint
