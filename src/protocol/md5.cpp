#include "protocol/md5.h"

#include <bit>
#include <cmath>
#include <string>

namespace protocol {
namespace {

// How far each step of a round turns its word.
constexpr int shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The constants of the 64 steps: the integer part of 2^32 * |sin(i + 1)|.
const std::array<std::uint32_t, 64>& sines() {
    static const std::array<std::uint32_t, 64> table = [] {
        std::array<std::uint32_t, 64> values{};
        for (int i = 0; i < 64; ++i)
            values[i] = static_cast<std::uint32_t>(std::floor(std::abs(std::sin(i + 1.0)) * 4294967296.0));
        return values;
    }();
    return table;
}

std::uint32_t little_endian_word(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

void add_block(std::array<std::uint32_t, 4>& state, const unsigned char* block) {
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i) words[i] = little_endian_word(block + 4 * i);

    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        std::uint32_t mixed = 0;
        int word = 0;
        switch (round) {
            case 0:
                mixed = (b & c) | (~b & d), word = step;
                break;
            case 1:
                mixed = (d & b) | (~d & c), word = (5 * step + 1) % 16;
                break;
            case 2:
                mixed = b ^ c ^ d, word = (3 * step + 5) % 16;
                break;
            default:
                mixed = c ^ (b | ~d), word = (7 * step) % 16;
                break;
        }
        const std::uint32_t turned =
            std::rotl(a + mixed + sines()[step] + words[word], shifts[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b += turned;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

Md5Digest md5(std::string_view bytes) {
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

    // The message, a one bit, zeros up to 56 bytes of a block, then its length in bits.
    std::string padded(bytes);
    padded += '\x80';
    while (padded.size() % 64 != 56) padded += '\0';
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    for (int i = 0; i < 8; ++i) padded += static_cast<char>(bits >> (8 * i) & 0xff);

    const auto* const data = reinterpret_cast<const unsigned char*>(padded.data());
    for (std::size_t at = 0; at < padded.size(); at += 64) add_block(state, data + at);

    Md5Digest digest{};
    for (int i = 0; i < 16; ++i) digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

}  // namespace protocol
