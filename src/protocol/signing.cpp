/*
 * Hashes a salted text, takes a short excerpt of a digest and checks it, and wraps a text in
 * Base64 behind decoy characters. The maker and the checker of excerpts share one length, and the
 * wrapper and the unwrapper one decoy count, so neither constant can change for one side alone.
 * Randomness comes only from the caller's draw, which counts from 1.
 */
#include "protocol/signing.h"

#include <fmt/format.h>

#include "base/list.h"
#include "base/text.h"
#include "protocol/md5.h"

namespace protocol {
namespace {

constexpr int excerpt_length = 3;
constexpr int decoy_count = 3;
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encode_base64(std::string_view text) {
    std::string encoded;
    encoded.reserve((text.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < text.size(); at += 3) {
        const std::size_t length = std::min<std::size_t>(3, text.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < length ? static_cast<unsigned char>(text[at + i]) : 0u);
        // One byte gives two digits and two bytes three, the rest being padding: "A" becomes
        // "QQ==".
        for (std::size_t i = 0; i < 4; ++i)
            encoded += i <= length ? alphabet[group >> (18 - 6 * i) & 0x3f] : '=';
    }
    return encoded;
}

// Only the strict form: whole groups of four, padding only at the end.
std::optional<std::string> decode_base64(std::string_view encoded) {
    const std::string_view digits = encoded.substr(0, encoded.find_first_not_of(alphabet));
    const std::string_view padding = encoded.substr(digits.size());
    if (encoded.size() % 4 != 0 || !base::is_one_of(padding, "", "=", "==")) return std::nullopt;

    std::string text;
    std::uint32_t group = 0;
    int bits = 0;
    for (const char digit : digits) {
        group = group << 6 | static_cast<std::uint32_t>(alphabet.find(digit));
        bits += 6;
        if (bits >= 8) {
            // Bits left over at the end are dropped: "QQ" holds 12, of which 8 make "A" and 4 go.
            bits -= 8;
            text += static_cast<char>(group >> bits & 0xff);
        }
    }
    return text;
}

}  // namespace

std::string natto(std::string_view text, std::string_view salt) {
    // Two digits for each byte keep leading zeros, so the length stays 32.
    return fmt::format("{:02x}", fmt::join(md5(base::cat(salt, text)), ""));
}

Excerpt make_str(std::string_view digest, const Draw& draw) {
    const int length = base::count(digest);
    // With 32 digits the offset runs from 1 to 29, and the last excerpt ends exactly at the end.
    const int offset = length > excerpt_length ? draw(length - excerpt_length) : 0;
    return {offset, std::string(digest.substr(offset, excerpt_length))};
}

bool is_excerpt_of(const Excerpt& excerpt, std::string_view digest) {
    // The range is checked first, as substr throws when it starts past the end.
    return excerpt.plus_num >= 1 && excerpt.plus_num <= base::count(digest) - excerpt_length &&
           digest.substr(excerpt.plus_num, excerpt_length) == excerpt.text;
}

std::string base(std::string_view text, const Draw& draw) {
    const std::string encoded = encode_base64(text);
    // Without this, the draw below would have nothing to choose from.
    if (encoded.empty()) return encoded;
    std::string decoys;
    while (base::count(decoys) < decoy_count) decoys += encoded.at(draw(base::count(encoded) - 1));
    return decoys + encoded;
}

std::optional<std::string> unbase(std::string_view wrapped) {
    if (base::count(wrapped) <= decoy_count) return std::nullopt;
    // The decoys are dropped unchecked, since they carry nothing.
    return decode_base64(wrapped.substr(decoy_count));
}

}  // namespace protocol
