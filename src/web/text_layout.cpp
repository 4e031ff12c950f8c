#include "web/text_layout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/number.h"

namespace web {
namespace {

using stage::TextStyle;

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

std::unique_ptr<paint::PlacedText> TextLayout::break_lines(const std::string& text, const TextStyle& style,
                                                           paint::LinePlacer& lines) {
    auto laid = std::make_unique<LaidText>();
    const double scale = lines.pixel_size() / 100.0;
    const double width = lines.width();

    const auto add_line = [&](const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
        // Spaces at the end of a line take no room.
        std::size_t end = to;
        while (end > from && is_space(characters[end - 1])) --end;
        LaidLine line;
        for (std::size_t index = from; index < end; ++index) {
            line.text += characters[index];
            line.width += advance(style.font, characters[index]) * scale;
        }
        const stage::Point place = lines.next(line.width);
        line.x = place.x;
        line.baseline = place.y;
        // The em box of each glyph, and what of it a descender may pass.
        laid->glyphs =
            laid->glyphs.united({line.x, line.baseline - lines.size(), line.width, lines.size() * 1.3});
        laid->lines.push_back(std::move(line));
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

    return laid;
}

}  // namespace web
