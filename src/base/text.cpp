/*
 * Builds, cuts and measures UTF-8 text. Decoding, validation and UTF-16 counting all run on
 * take_character, which consumes at least one byte per call, so their loops end on broken input
 * too. They therefore agree on where a broken sequence ends and take it as U+FFFD.
 */
#include "base/text.h"

#include "base/number.h"

namespace base {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

// Takes one character off the front of a non-empty text.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 80 to BF only continue a character, C0 and C1 could only begin overlong forms, and F5 and up
    // would pass 10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return replacement_character;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3Fu >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in the text and starts the next character: E3 81
        // 41 gives U+FFFD, then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement_character;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t lowest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms: E0 80 80 comes to 0, below the 0x800 where three bytes start.
    if (character < lowest[following] || character > 0x10FFFF || surrogate) return replacement_character;
    return character;
}

int units_of(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

}  // namespace

void detail::append(std::string& out, std::string_view text) {
    out += text;
}

void detail::append(std::string& out, double number) {
    out += number_text(number);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The separator must not be empty: found at 0 each time, it would never shorten the text.
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take_character(text);
    return characters;
}

std::string encode_utf8(std::u32string_view characters) {
    constexpr char32_t lead_bits[] = {0, 0xC0, 0xE0, 0xF0};
    std::string out;
    for (const char32_t character : characters) {
        int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // U+3042 has two following bytes: E0 | 3 gives E3, then come 81 and 82.
        out += static_cast<char>(lead_bits[following] | character >> 6 * following);
        while (following-- > 0) out += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return out;
}

bool is_valid_utf8(std::string_view text) {
    // A broken sequence comes back as EF BF BD and so differs, while a genuine U+FFFD passes.
    return encode_utf8(decode_utf8(text)) == text;
}

int utf16_length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += units_of(take_character(text));
    return units;
}

std::string_view utf16_prefix(std::string_view text, int units) {
    std::string_view rest = text;
    while (!rest.empty()) {
        std::string_view after = rest;
        // Measured on a copy, so that a character that does not fit stays in rest and out of the
        // prefix.
        units -= units_of(take_character(after));
        if (units < 0) break;
        rest = after;
    }
    return text.substr(0, text.size() - rest.size());
}

}  // namespace base
