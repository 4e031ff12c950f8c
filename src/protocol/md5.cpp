#include "protocol/md5.h"

#include <algorithm>
#include <bit>

#include "base/unrolled.h"

namespace protocol {
namespace {

// How far each step of a round turns its word.
constexpr int shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The constants of the 64 steps: the integer part of 2^32 * |sin(i + 1)|.
constexpr std::uint32_t sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

std::uint32_t little_endian_word(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

// The four rounds differ in how they mix three words and in which word of the block each step takes.
template <int round>
std::uint32_t mixed(std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    if constexpr (round == 0) return (b & c) | (~b & d);
    if constexpr (round == 1) return (d & b) | (~d & c);
    if constexpr (round == 2) return b ^ c ^ d;
    return c ^ (b | ~d);
}

template <int round>
constexpr int word_of(int step) {
    if constexpr (round == 0) return step % 16;
    if constexpr (round == 1) return (5 * step + 1) % 16;
    if constexpr (round == 2) return (3 * step + 5) % 16;
    return (7 * step) % 16;
}

// A step replaces its first word, and the four words turn by renaming, so that step s finds its first word
// at 4 - s mod 4.
template <int step>
void add_step(std::array<std::uint32_t, 4>& words, const std::array<std::uint32_t, 16>& block) {
    constexpr int round = step / 16;
    std::uint32_t& a = words[(4 - step % 4) % 4];
    const std::uint32_t b = words[(5 - step % 4) % 4];
    const std::uint32_t c = words[(6 - step % 4) % 4];
    const std::uint32_t d = words[(7 - step % 4) % 4];
    a = b + std::rotl(a + mixed<round>(b, c, d) + sines[step] + block[word_of<round>(step)],
                      shifts[round][step % 4]);
}

// All 64 steps are written out, each with its constants, so that the words of the state and of the block
// stay in locals and no step looks up its constant, its word or its turn.
void add_block(std::array<std::uint32_t, 4>& state, const unsigned char* block) {
    std::array<std::uint32_t, 16> words;
    for (int i = 0; i < 16; ++i) words[i] = little_endian_word(block + 4 * i);

    std::array<std::uint32_t, 4> worked = state;
    base::unrolled<64>([&](auto step) { add_step<decltype(step)::value>(worked, words); });
    for (int i = 0; i < 4; ++i) state[i] += worked[i];
}

}  // namespace

// Whole blocks are hashed where they lie; only the last, with the padding, is copied.
Md5Digest md5(std::string_view bytes) {
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bytes.size() / 64 * 64;
    for (std::size_t at = 0; at < whole; at += 64) add_block(state, data + at);

    // The rest of the message, a one bit, zeros up to 56 bytes of a block, then its length in bits.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = bytes.size() - whole;
    std::copy_n(data + whole, rest, tail.begin());
    tail[rest] = 0x80;
    const std::size_t tail_size = rest < 56 ? 64 : 128;
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    for (int i = 0; i < 8; ++i) tail[tail_size - 8 + i] = static_cast<unsigned char>(bits >> (8 * i) & 0xff);
    for (std::size_t at = 0; at < tail_size; at += 64) add_block(state, tail.data() + at);

    Md5Digest digest{};
    for (int i = 0; i < 16; ++i) digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

}  // namespace protocol
