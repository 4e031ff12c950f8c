#include "web/text_layout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/number.h"

namespace web {
namespace {

using stage::TextStyle;

// A bound on the texts kept: twice what the busiest screen and the one before it show.
constexpr std::size_t texts_kept = 400;

// The characters of a UTF-8 text, each with its bytes.
std::vector<std::string> characters_of(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

bool is_space(const std::string& character) {
    return character == " " || character == "\t" || character == "\u3000";
}

// Letters, digits and signs of ASCII, which break only between words.
bool is_latin(const std::string& character) {
    return character.size() == 1 && !is_space(character);
}

// What never begins a line, and what never ends one.
bool never_begins(const std::string& character) {
    static const std::vector<std::string_view> closing = {
        "、", "。", "，", "．", "」", "』", "）", "】", "〉", "》", "！", "？", "ー", "…",  "‥",  "・", "：",
        "；", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ",
        "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "々", "〜", ")",  "]",  "}",  ",",  ".",  "!",  "?",  ":",  ";"};
    return std::find(closing.begin(), closing.end(), character) != closing.end();
}
bool never_ends(const std::string& character) {
    static const std::vector<std::string_view> opening = {"「", "『", "（", "【", "〈", "《", "(", "[", "{"};
    return std::find(opening.begin(), opening.end(), character) != opening.end();
}

// Whether a line may break between the two, as at a word boundary.
bool may_break_between(const std::string& before, const std::string& after) {
    if (is_space(before)) return true;
    if (is_space(after) || never_begins(after) || never_ends(before)) return false;
    return !(is_latin(before) && is_latin(after));
}

}  // namespace

double TextLayout::advance(TextStyle::Font font, const std::string& character) {
    const auto key = std::pair(base::code(font), character);
    const auto found = advance_of_.find(key);
    if (found != advance_of_.end()) return found->second;
    return advance_of_[key] = advances_(font, character);
}

LaidText TextLayout::lay_out_at(double size, const std::string& text, const TextStyle& style, double width) {
    LaidText laid;
    laid.size = size;
    laid.pixel_size = std::max(base::round_int(size), 1);
    const double scale = laid.pixel_size / 100.0;
    const double pitch = size * style.line_height;
    const double share_before = base::code(style.horizontal) / 2.0;

    const auto add_line = [&](const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
        // Spaces at the end of a line take no room.
        std::size_t end = to;
        while (end > from && is_space(characters[end - 1])) --end;
        LaidLine line;
        for (std::size_t index = from; index < end; ++index) {
            line.text += characters[index];
            line.width += advance(style.font, characters[index]) * scale;
        }
        const auto number = static_cast<double>(laid.lines.size());
        // The em box of a Japanese glyph sits in the middle of the line, whichever font supplied it.
        line.baseline = number * pitch + (pitch - size) / 2 + size * 0.87;
        line.x = (width - line.width) * share_before;
        laid.extent.width = std::max(laid.extent.width, line.width);
        laid.lines.push_back(std::move(line));
    };

    std::size_t paragraph_start = 0;
    while (paragraph_start <= text.size()) {
        std::size_t paragraph_end = text.find('\n', paragraph_start);
        if (paragraph_end == std::string::npos) paragraph_end = text.size();
        const auto characters =
            characters_of(std::string_view(text).substr(paragraph_start, paragraph_end - paragraph_start));

        std::size_t line_start = 0;
        double used = 0;
        std::optional<std::size_t> last_break;  // the latest place in the line where it may break
        for (std::size_t index = 0; index < characters.size(); ++index) {
            const std::string& character = characters[index];
            const double wide = advance(style.font, character) * scale;
            if (index > line_start && may_break_between(characters[index - 1], character)) last_break = index;
            if (style.wrap && !is_space(character) && index > line_start && used + wide > width) {
                // At the latest word boundary, or anywhere when the word is longer than the line.
                const std::size_t at = last_break && *last_break > line_start ? *last_break : index;
                add_line(characters, line_start, at);
                line_start = at;
                used = 0;
                for (std::size_t moved = at; moved < index; ++moved)
                    used += advance(style.font, characters[moved]) * scale;
                last_break.reset();
            }
            used += wide;
        }
        add_line(characters, line_start, characters.size());
        paragraph_start = paragraph_end + 1;
    }

    laid.extent.lines = std::max(static_cast<int>(laid.lines.size()), 1);
    // The spacing below the last line is not part of the text.
    laid.extent.height = laid.extent.lines * pitch - (pitch - size) / 2;
    laid.block_height = laid.extent.lines * pitch;
    return laid;
}

stage::Point LaidText::origin(const TextStyle& style, const stage::Rect& field) const {
    return {field.x, field.y + (field.height - block_height) * base::code(style.vertical) / 2};
}

stage::TextExtent TextLayout::measure(const std::string& text, const TextStyle& style,
                                      const stage::Rect& field) {
    return laid_out(text, style, field)->extent;
}

paint::LaidOut TextLayout::lay_out(const std::string& text, const TextStyle& style,
                                   const stage::Rect& field) {
    std::shared_ptr<const LaidText> laid = laid_out(text, style, field);
    // Beyond its lines, a text's glyphs, outline and double strike reach no further than this.
    const double margin = laid->size * 0.3 + (style.outline ? style.outline_width : 0);
    const stage::Point origin = laid->origin(style, field);
    stage::Rect reach;
    for (const LaidLine& line : laid->lines) {
        reach = reach.united({origin.x + line.x - margin, origin.y + line.baseline - laid->size - margin,
                              line.width + 2 * margin, laid->size * 1.3 + 2 * margin});
    }
    return {std::move(laid), reach};
}

std::shared_ptr<const LaidText> TextLayout::laid_out(const std::string& text, const TextStyle& style,
                                                     const stage::Rect& field) {
    Key key{text,
            {style.size, style.min_size, style.line_height, field.width, field.height, 1.0 * style.wrap,
             1.0 * base::code(style.font), 1.0 * base::code(style.horizontal)}};
    if (const auto known = laid_.find(key); known != laid_.end()) return known->second;

    LaidText laid = lay_out_at(style.size, text, style, field.width);
    for (double size = style.size - 1; style.min_size > 0 && size >= style.min_size; --size) {
        if (laid.extent.fits(field)) break;
        laid = lay_out_at(size, text, style, field.width);
    }
    if (laid_.size() >= texts_kept) laid_.clear();
    return laid_.emplace(std::move(key), std::make_shared<const LaidText>(std::move(laid))).first->second;
}

}  // namespace web
