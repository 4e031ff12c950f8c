// Text is UTF-8 throughout. Lengths that the player meets count UTF-16 units, and splitting keeps
// empty pieces, because an empty field of a record is still a field.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace base {

namespace detail {
void append(std::string& out, std::string_view text);
void append(std::string& out, double number);
template <std::integral Integer>
    requires(!std::same_as<Integer, char>)
void append(std::string& out, Integer number) {
    out += std::to_string(+number);
}
void append(std::string& out, char) = delete;  // would print as its code
}  // namespace detail

// Joins texts and numbers, the numbers in their shortest form: cat(name, "を", 3, "個").
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string out;
    (detail::append(out, pieces), ...);
    return out;
}

// "a,,b" gives three pieces and "" gives one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Joins any list of texts or numbers.
template <class List>
std::string join(const List& pieces, std::string_view separator) {
    std::string out;
    bool first = true;
    for (const auto& piece : pieces) {
        if (!first) out += separator;
        detail::append(out, piece);
        first = false;
    }
    return out;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
// The text without the spaces and tabs at its two ends, as header values are read.
std::string_view trimmed(std::string_view text);
std::string repeat(std::string_view text, int times);

// Broken sequences decode as U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view characters);
bool is_valid_utf8(std::string_view text);

int utf16_length(std::string_view text);

// The longest beginning of at most `units` UTF-16 units; a character is never cut in half.
std::string_view utf16_prefix(std::string_view text, int units);

}  // namespace base
