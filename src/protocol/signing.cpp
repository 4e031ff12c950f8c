#include "protocol/signing.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <span>
#include <stdexcept>

#include "base/list.h"
#include "base/text.h"

namespace protocol {
namespace {

constexpr int excerpt_length = 3;
constexpr int decoy_count = 3;
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

unsigned char* bytes_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string encode_base64(std::string_view text) {
    std::string encoded((text.size() + 2) / 3 * 4 + 1, '\0');  // with room for a terminator
    encoded.resize(EVP_EncodeBlock(bytes_of(encoded), bytes_of(text), base::count(text)));
    return encoded;
}

std::optional<std::string> decode_base64(std::string_view encoded) {
    // OpenSSL lets blanks and inner padding through, and counts the padding as data.
    const std::string_view digits = encoded.substr(0, encoded.find_first_not_of(alphabet));
    const std::string_view padding = encoded.substr(digits.size());
    if (encoded.size() % 4 != 0 || !base::is_one_of(padding, "", "=", "==")) return std::nullopt;

    std::string text(encoded.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(bytes_of(text), bytes_of(encoded), base::count(encoded)) < 0) return std::nullopt;
    text.resize(text.size() - padding.size());
    return text;
}

}  // namespace

std::string natto(std::string_view text, std::string_view salt) {
    const std::string salted = base::cat(salt, text);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (EVP_Digest(salted.data(), salted.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(length), ""));
}

Excerpt make_str(std::string_view digest, const Draw& draw) {
    const int length = base::count(digest);
    const int offset = length > excerpt_length ? draw(length - excerpt_length) : 0;
    return {offset, std::string(digest.substr(offset, excerpt_length))};
}

bool is_excerpt_of(const Excerpt& excerpt, std::string_view digest) {
    return excerpt.plus_num >= 1 && excerpt.plus_num <= base::count(digest) - excerpt_length &&
           digest.substr(excerpt.plus_num, excerpt_length) == excerpt.text;
}

std::string base(std::string_view text, const Draw& draw) {
    const std::string encoded = encode_base64(text);
    if (encoded.empty()) return encoded;
    std::string decoys;
    while (base::count(decoys) < decoy_count) decoys += encoded.at(draw(base::count(encoded) - 1));
    return decoys + encoded;
}

std::optional<std::string> unbase(std::string_view wrapped) {
    if (base::count(wrapped) <= decoy_count) return std::nullopt;
    return decode_base64(wrapped.substr(decoy_count));
}

}  // namespace protocol
