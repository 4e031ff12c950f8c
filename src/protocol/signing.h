// The three steps that sign and wrap a text. The signature only catches damage and idle tampering:
// it authenticates nobody.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// Draws a number from 1 to n.
using Draw = std::function<int(int n)>;

// The MD5 of the salt followed by the text, as 32 lower-case hexadecimal digits.
std::string natto(std::string_view text, std::string_view salt);

struct Excerpt {
    int plus_num = 0;  // where it starts, from 0
    std::string text;
};

// Three characters from a random place after the first; the whole of a text of three or fewer.
Excerpt make_str(std::string_view digest, const Draw& draw);

// Whether `make_str` could have taken this excerpt from the digest.
bool is_excerpt_of(const Excerpt& excerpt, std::string_view digest);

// The text in Base64, behind three characters drawn from that encoding.
std::string base(std::string_view text, const Draw& draw);

// The text that `base` wrapped, or nothing when it is not such a wrapping.
std::optional<std::string> unbase(std::string_view wrapped);

}  // namespace protocol
