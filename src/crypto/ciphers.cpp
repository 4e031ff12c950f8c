#include "crypto/ciphers.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/unrolled.h"

namespace crypto {
namespace {

// AES

constexpr std::uint8_t rotate_left(std::uint8_t byte, int bits) {
    return static_cast<std::uint8_t>((byte << bits) | (byte >> (8 - bits)));
}

constexpr std::uint8_t times_two(std::uint8_t byte) {
    return static_cast<std::uint8_t>((byte << 1) ^ ((byte & 0x80) ? 0x1b : 0));
}

constexpr std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b; b >>= 1, a = times_two(a)) {
        if (b & 1) product ^= a;
    }
    return product;
}

// The substitution box is the inverse in the field of 256 elements, then an affine map. Walking the field
// by powers of 3 gives each element and its inverse together.
constexpr std::array<std::uint8_t, 256> make_substitution() {
    std::array<std::uint8_t, 256> box{};
    std::uint8_t power = 1;
    std::uint8_t inverse = 1;
    do {
        power = static_cast<std::uint8_t>(power ^ times_two(power));
        inverse ^= static_cast<std::uint8_t>(inverse << 1);
        inverse ^= static_cast<std::uint8_t>(inverse << 2);
        inverse ^= static_cast<std::uint8_t>(inverse << 4);
        if (inverse & 0x80) inverse ^= 0x09;
        box[power] = inverse ^ rotate_left(inverse, 1) ^ rotate_left(inverse, 2) ^ rotate_left(inverse, 3) ^
                     rotate_left(inverse, 4) ^ 0x63;
    } while (power != 1);
    box[0] = 0x63;
    return box;
}

constexpr std::array<std::uint8_t, 256> substitution = make_substitution();

constexpr std::array<std::uint8_t, 256> make_inverse_substitution() {
    std::array<std::uint8_t, 256> box{};
    for (int i = 0; i < 256; ++i) box[substitution[i]] = static_cast<std::uint8_t>(i);
    return box;
}

constexpr std::array<std::uint8_t, 256> inverse_substitution = make_inverse_substitution();

using Block = std::array<std::uint8_t, Aes256::block_size>;

// A round works on four 32-bit columns of the state. For each byte of a column, a table gives its
// substitution already multiplied into the column mix, so that a round is sixteen lookups; the three other
// tables are the same words rotated, one for each row. A column is a little-endian word, its top row in the
// lowest byte, so that it is loaded from and stored to the block as it lies: WebAssembly has no instruction
// to swap a word's bytes and spends nine operations on each big-endian word.
using Table = std::array<std::uint32_t, 256>;

constexpr std::uint32_t column(std::uint8_t top, std::uint8_t second, std::uint8_t third,
                               std::uint8_t bottom) {
    return top | std::uint32_t{second} << 8 | std::uint32_t{third} << 16 | std::uint32_t{bottom} << 24;
}

constexpr Table make_round_table(const std::array<std::uint8_t, 256>& box,
                                 std::array<std::uint8_t, 4> factors) {
    Table table{};
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t byte = box[i];
        table[i] = column(multiply(byte, factors[0]), multiply(byte, factors[3]), multiply(byte, factors[2]),
                          multiply(byte, factors[1]));
    }
    return table;
}

constexpr std::uint32_t rotate_word(std::uint32_t word, int bits) {
    return bits == 0 ? word : (word >> bits) | (word << (32 - bits));
}

constexpr std::array<Table, 4> rotations(const Table& first) {
    std::array<Table, 4> tables{};
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 256; ++i) tables[row][i] = rotate_word(first[i], (32 - 8 * row) % 32);
    }
    return tables;
}

// The column mix multiplies by 2, 3, 1, 1 and its inverse by 14, 11, 13, 9, each row turned by one.
constexpr std::array<Table, 4> forward = rotations(make_round_table(substitution, {2, 3, 1, 1}));
constexpr std::array<Table, 4> backward = rotations(make_round_table(inverse_substitution, {14, 11, 13, 9}));

constexpr std::uint8_t byte_of(std::uint32_t word, int row) {
    return static_cast<std::uint8_t>(word >> (8 * row));
}

std::uint32_t load_column(const std::uint8_t* bytes) {
    return column(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// The compiler makes one load of the four bytes above but keeps four stores here, so a little-endian
// machine (WebAssembly is one) copies the word as it lies.
void store_column(std::uint32_t word, std::uint8_t* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes, &word, sizeof word);
    } else {
        for (int row = 0; row < 4; ++row) bytes[row] = byte_of(word, row);
    }
}

using Columns = std::array<std::uint32_t, 4>;

// The last round has no column mix: the substitution alone. Its columns are written out, so that each
// row's source column is a constant.
template <int step>
Columns last_round_of(const Columns& state, const std::array<std::uint8_t, 256>& box,
                      const std::uint32_t* key) {
    const auto mixed = [&](int c) {
        const auto row = [&](int r) { return box[byte_of(state[(c + step * r + 4) % 4], r)]; };
        return column(row(0), row(1), row(2), row(3)) ^ key[c];
    };
    return {mixed(0), mixed(1), mixed(2), mixed(3)};
}

// A round of four columns written out, its state in locals: row r of the new column c comes from the old
// column c + r (encrypting) or c - r (decrypting), which is how the rows shift.
// The thirteen full rounds are unrolled as well: in WebAssembly the loop's counter and the moving key
// pointer cost a tenth of a block's time.
Columns encrypt_rounds(Columns state, const std::uint32_t* key) {
    std::uint32_t s0 = state[0] ^ key[0], s1 = state[1] ^ key[1], s2 = state[2] ^ key[2],
                  s3 = state[3] ^ key[3];
    const auto& [t0, t1, t2, t3] = forward;
#pragma GCC unroll 13
    for (int round = 1; round < Aes256::rounds; ++round) {
        key += 4;
        const std::uint32_t n0 =
            t0[byte_of(s0, 0)] ^ t1[byte_of(s1, 1)] ^ t2[byte_of(s2, 2)] ^ t3[byte_of(s3, 3)] ^ key[0];
        const std::uint32_t n1 =
            t0[byte_of(s1, 0)] ^ t1[byte_of(s2, 1)] ^ t2[byte_of(s3, 2)] ^ t3[byte_of(s0, 3)] ^ key[1];
        const std::uint32_t n2 =
            t0[byte_of(s2, 0)] ^ t1[byte_of(s3, 1)] ^ t2[byte_of(s0, 2)] ^ t3[byte_of(s1, 3)] ^ key[2];
        const std::uint32_t n3 =
            t0[byte_of(s3, 0)] ^ t1[byte_of(s0, 1)] ^ t2[byte_of(s1, 2)] ^ t3[byte_of(s2, 3)] ^ key[3];
        s0 = n0, s1 = n1, s2 = n2, s3 = n3;
    }
    return last_round_of<1>({s0, s1, s2, s3}, substitution, key + 4);
}

Columns load_columns(const std::uint8_t* bytes) {
    return {load_column(bytes), load_column(bytes + 4), load_column(bytes + 8), load_column(bytes + 12)};
}

void store_columns(const Columns& state, std::uint8_t* bytes) {
    for (int c = 0; c < 4; ++c) store_column(state[c], bytes + 4 * c);
}

// Hashes

std::uint32_t load32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

std::uint64_t load64(const std::uint8_t* bytes) {
    return std::uint64_t{load32(bytes)} << 32 | load32(bytes + 4);
}

template <typename Word>
void store(Word word, std::uint8_t* bytes) {
    for (int i = sizeof(Word) - 1; i >= 0; --i, word >>= 8) bytes[i] = static_cast<std::uint8_t>(word);
}

template <typename Word>
constexpr Word rotate_right(Word word, int bits) {
    return (word >> bits) | (word << (8 * sizeof(Word) - bits));
}

// Round i of SHA-1. The five words turn by renaming, so round i finds its first word at 5 - i mod 5. The
// schedule is a ring of its last sixteen words, each new word taking the place of the one sixteen before.
template <int i>
void sha1_round(std::array<std::uint32_t, 5>& words, std::array<std::uint32_t, 16>& schedule) {
    std::uint32_t& a = words[(5 - i % 5) % 5];
    std::uint32_t& b = words[(6 - i % 5) % 5];
    const std::uint32_t c = words[(7 - i % 5) % 5];
    const std::uint32_t d = words[(8 - i % 5) % 5];
    std::uint32_t& e = words[(9 - i % 5) % 5];
    std::uint32_t& w = schedule[i % 16];
    if constexpr (i >= 16) {
        w = rotate_right(schedule[(i + 13) % 16] ^ schedule[(i + 8) % 16] ^ schedule[(i + 2) % 16] ^ w, 31);
    }
    if constexpr (i < 20) {
        e += rotate_right(a, 27) + (d ^ (b & (c ^ d))) + 0x5a827999 + w;
    } else if constexpr (i < 40) {
        e += rotate_right(a, 27) + (b ^ c ^ d) + 0x6ed9eba1 + w;
    } else if constexpr (i < 60) {
        e += rotate_right(a, 27) + ((b & c) | (d & (b | c))) + 0x8f1bbcdc + w;
    } else {
        e += rotate_right(a, 27) + (b ^ c ^ d) + 0xca62c1d6 + w;
    }
    b = rotate_right(b, 2);
}

constexpr std::array<std::uint64_t, 80> sha512_rounds = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
    0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
    0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
    0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
    0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
    0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
    0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
    0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
    0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
    0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817,
};

// HMAC keeps the hash state after the padded key, inside and outside, and copies it for each message.
template <typename Hash>
class Keyed {
public:
    explicit Keyed(Bytes key) {
        std::array<std::uint8_t, Hash::block_size> block{};
        if (key.size() > Hash::block_size) {
            Hash short_key;
            short_key.update(key);
            short_key.finish(Output(block.data(), Hash::digest_size));
        } else {
            std::copy(key.begin(), key.end(), block.begin());
        }
        for (std::uint8_t& byte : block) byte ^= 0x36;
        inner_.update(block);
        for (std::uint8_t& byte : block) byte ^= 0x36 ^ 0x5c;
        outer_.update(block);
    }

    void mac(Bytes first, Bytes second, Output out) const {
        std::array<std::uint8_t, Hash::digest_size> digest{};
        Hash inner = inner_;
        inner.update(first);
        inner.update(second);
        inner.finish(digest);
        Hash outer = outer_;
        outer.update(digest);
        outer.finish(out);
    }

private:
    Hash inner_;
    Hash outer_;
};

template <typename Hash>
void pbkdf2_with(Bytes password, Bytes salt, int iterations, Output key) {
    const Keyed<Hash> keyed(password);
    std::array<std::uint8_t, Hash::digest_size> block{};
    std::array<std::uint8_t, Hash::digest_size> chained{};
    for (std::uint32_t index = 1; !key.empty(); ++index) {
        std::array<std::uint8_t, 4> counter{};
        store(index, counter.data());
        keyed.mac(salt, counter, chained);
        block = chained;
        for (int round = 1; round < iterations; ++round) {
            keyed.mac(chained, {}, chained);
            for (int i = 0; i < Hash::digest_size; ++i) block[i] ^= chained[i];
        }
        const std::size_t taken = std::min(key.size(), block.size());
        std::copy_n(block.begin(), taken, key.begin());
        key = key.subspan(taken);
    }
}

// The database encrypts and signs every page under the same keys, so the work that a key alone decides
// (AES's round keys, HMAC's hash of the padded key) is done once for the last key seen, not once a page.
template <typename Keyed>
const Keyed& keyed_by(Bytes key) {
    thread_local std::vector<std::uint8_t> last;
    thread_local std::optional<Keyed> keyed;
    if (!keyed || !std::equal(key.begin(), key.end(), last.begin(), last.end())) {
        keyed.emplace(key);
        last.assign(key.begin(), key.end());
    }
    return *keyed;
}

void check_blocks(Bytes iv, Bytes in, Output out) {
    if (iv.size() != Aes256::block_size || in.size() != out.size() || in.size() % Aes256::block_size) {
        throw std::invalid_argument("CBC takes whole blocks");
    }
}

}  // namespace

// Both hashes take whole blocks and end with a 1 bit, zeros and the length in bits, big-endian.
struct Blocks {
    template <typename Hash>
    static void feed(Hash& hash, std::array<std::uint8_t, Hash::block_size>& pending, std::uint64_t& length,
                     Bytes bytes) {
        constexpr std::size_t block = Hash::block_size;
        std::size_t used = length % block;
        length += bytes.size();
        if (used > 0) {
            const std::size_t taken = std::min(block - used, bytes.size());
            std::copy_n(bytes.begin(), taken, pending.begin() + static_cast<std::ptrdiff_t>(used));
            bytes = bytes.subspan(taken);
            if (used + taken < block) return;
            hash.compress(pending.data());
        }
        // Whole blocks are hashed where they lie.
        for (; bytes.size() >= block; bytes = bytes.subspan(block)) hash.compress(bytes.data());
        std::copy(bytes.begin(), bytes.end(), pending.begin());
    }

    template <typename Hash, int length_size>
    static void pad(Hash& hash, std::array<std::uint8_t, Hash::block_size>& pending, std::uint64_t length) {
        const std::uint64_t bits = length * 8;
        std::size_t used = length % Hash::block_size;
        pending[used++] = 0x80;
        if (used > Hash::block_size - length_size) {
            std::fill(pending.begin() + used, pending.end(), 0);
            hash.compress(pending.data());
            used = 0;
        }
        std::fill(pending.begin() + used, pending.end(), 0);
        store(bits, pending.data() + Hash::block_size - 8);
        hash.compress(pending.data());
    }
};

Aes256::Aes256(Bytes key) {
    if (key.size() != key_size) throw std::invalid_argument("AES-256 takes a 32-byte key");
    constexpr int key_words = key_size / 4;
    for (int word = 0; word < key_words; ++word) encrypt_keys_[word] = load_column(&key[4 * word]);
    std::uint8_t round_constant = 1;
    for (std::size_t word = key_words; word < encrypt_keys_.size(); ++word) {
        std::uint32_t temp = encrypt_keys_[word - 1];
        if (word % key_words == 0) {
            temp = column(substitution[byte_of(temp, 1)], substitution[byte_of(temp, 2)],
                          substitution[byte_of(temp, 3)], substitution[byte_of(temp, 0)]) ^
                   column(round_constant, 0, 0, 0);
            round_constant = times_two(round_constant);
        } else if (word % key_words == 4) {
            temp = column(substitution[byte_of(temp, 0)], substitution[byte_of(temp, 1)],
                          substitution[byte_of(temp, 2)], substitution[byte_of(temp, 3)]);
        }
        encrypt_keys_[word] = encrypt_keys_[word - key_words] ^ temp;
    }
    // Decrypting takes the round keys in reverse, those between the first and the last unmixed, so that
    // its rounds have the shape of encrypting's (the equivalent inverse cipher).
    for (int round = 0; round <= rounds; ++round) {
        for (int c = 0; c < 4; ++c) {
            std::uint32_t word = encrypt_keys_[4 * (rounds - round) + c];
            if (round > 0 && round < rounds) {
                word = backward[0][substitution[byte_of(word, 0)]] ^
                       backward[1][substitution[byte_of(word, 1)]] ^
                       backward[2][substitution[byte_of(word, 2)]] ^
                       backward[3][substitution[byte_of(word, 3)]];
            }
            decrypt_keys_[4 * round + c] = word;
        }
    }
}

void Aes256::encrypt_block(const std::uint8_t* in, std::uint8_t* out) const {
    store_columns(encrypt_rounds(load_columns(in), encrypt_keys_.data()), out);
}

void Aes256::encrypt_chain(const std::uint8_t* iv, const std::uint8_t* in, std::uint8_t* out,
                           std::size_t size) const {
    // The chain is carried in four locals from one block to the next.
    std::uint32_t c0 = load_column(iv), c1 = load_column(iv + 4), c2 = load_column(iv + 8),
                  c3 = load_column(iv + 12);
    for (std::size_t at = 0; at < size; at += block_size) {
        const std::uint8_t* plain = in + at;
        const Columns cipher = encrypt_rounds({c0 ^ load_column(plain), c1 ^ load_column(plain + 4),
                                               c2 ^ load_column(plain + 8), c3 ^ load_column(plain + 12)},
                                              encrypt_keys_.data());
        store_columns(cipher, out + at);
        c0 = cipher[0], c1 = cipher[1], c2 = cipher[2], c3 = cipher[3];
    }
}

void Aes256::decrypt_block(const std::uint8_t* in, std::uint8_t* out) const {
    const std::uint32_t* key = decrypt_keys_.data();
    std::uint32_t s0 = load_column(in) ^ key[0], s1 = load_column(in + 4) ^ key[1];
    std::uint32_t s2 = load_column(in + 8) ^ key[2], s3 = load_column(in + 12) ^ key[3];
    const auto& [t0, t1, t2, t3] = backward;
#pragma GCC unroll 13
    for (int round = 1; round < rounds; ++round) {
        key += 4;
        const std::uint32_t n0 =
            t0[byte_of(s0, 0)] ^ t1[byte_of(s3, 1)] ^ t2[byte_of(s2, 2)] ^ t3[byte_of(s1, 3)] ^ key[0];
        const std::uint32_t n1 =
            t0[byte_of(s1, 0)] ^ t1[byte_of(s0, 1)] ^ t2[byte_of(s3, 2)] ^ t3[byte_of(s2, 3)] ^ key[1];
        const std::uint32_t n2 =
            t0[byte_of(s2, 0)] ^ t1[byte_of(s1, 1)] ^ t2[byte_of(s0, 2)] ^ t3[byte_of(s3, 3)] ^ key[2];
        const std::uint32_t n3 =
            t0[byte_of(s3, 0)] ^ t1[byte_of(s2, 1)] ^ t2[byte_of(s1, 2)] ^ t3[byte_of(s0, 3)] ^ key[3];
        s0 = n0, s1 = n1, s2 = n2, s3 = n3;
    }
    const Columns state = last_round_of<-1>({s0, s1, s2, s3}, inverse_substitution, key + 4);
    for (int c = 0; c < 4; ++c) store_column(state[c], out + 4 * c);
}

void cbc_encrypt(Bytes key, Bytes iv, Bytes in, Output out) {
    check_blocks(iv, in, out);
    keyed_by<Aes256>(key).encrypt_chain(iv.data(), in.data(), out.data(), in.size());
}

void cbc_decrypt(Bytes key, Bytes iv, Bytes in, Output out) {
    check_blocks(iv, in, out);
    const Aes256& aes = keyed_by<Aes256>(key);
    Block chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (std::size_t at = 0; at < in.size(); at += Aes256::block_size) {
        Block cipher;
        std::copy_n(in.begin() + at, Aes256::block_size, cipher.begin());
        Block plain;
        aes.decrypt_block(cipher.data(), plain.data());
        for (int i = 0; i < Aes256::block_size; ++i) out[at + i] = plain[i] ^ chain[i];
        chain = cipher;
    }
}

void Sha1::update(Bytes bytes) {
    Blocks::feed(*this, pending_, length_, bytes);
}

void Sha1::finish(Output digest) {
    Blocks::pad<Sha1, 8>(*this, pending_, length_);
    for (int i = 0; i < 5; ++i) store(state_[i], &digest[4 * i]);
}

// All eighty rounds are written out, each knowing its function, its words and its place in the schedule,
// so that the state and the ring of the schedule stay in locals rather than in an array of eighty words.
void Sha1::compress(const std::uint8_t* block) {
    std::array<std::uint32_t, 16> schedule;
    for (int i = 0; i < 16; ++i) schedule[i] = load32(block + 4 * i);
    std::array<std::uint32_t, 5> words = state_;
    base::unrolled<80>([&](auto round) { sha1_round<decltype(round)::value>(words, schedule); });
    for (int i = 0; i < 5; ++i) state_[i] += words[i];
}

void Sha256::update(Bytes bytes) {
    Blocks::feed(*this, pending_, length_, bytes);
}

void Sha256::finish(Output digest) {
    Blocks::pad<Sha256, 8>(*this, pending_, length_);
    for (int i = 0; i < 8; ++i) store(state_[i], &digest[4 * i]);
}

// Its round constants are the first 32 bits of SHA-512's first 64: both are the cube roots of the primes.
void Sha256::compress(const std::uint8_t* block) {
    std::array<std::uint32_t, 64> w;
    for (int i = 0; i < 16; ++i) w[i] = load32(block + 4 * i);
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotate_right(w[i - 15], 7) ^ rotate_right(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotate_right(w[i - 2], 17) ^ rotate_right(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    auto [a, b, c, d, e, f, g, h] = state_;
    for (int i = 0; i < 64; ++i) {
        const auto round = static_cast<std::uint32_t>(sha512_rounds[i] >> 32);
        const std::uint32_t sum1 = rotate_right(e, 6) ^ rotate_right(e, 11) ^ rotate_right(e, 25);
        const std::uint32_t first = h + sum1 + ((e & f) ^ (~e & g)) + round + w[i];
        const std::uint32_t sum0 = rotate_right(a, 2) ^ rotate_right(a, 13) ^ rotate_right(a, 22);
        const std::uint32_t second = sum0 + ((a & b) ^ (a & c) ^ (b & c));
        h = g, g = f, f = e, e = d + first, d = c, c = b, b = a, a = first + second;
    }
    const std::array<std::uint32_t, 8> worked{a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i) state_[i] += worked[i];
}

void Sha512::update(Bytes bytes) {
    Blocks::feed(*this, pending_, length_, bytes);
}

void Sha512::finish(Output digest) {
    // The length takes 16 bytes here; the game's messages never need the upper 8.
    Blocks::pad<Sha512, 16>(*this, pending_, length_);
    for (int i = 0; i < 8; ++i) store(state_[i], &digest[8 * i]);
}

void Sha512::compress(const std::uint8_t* block) {
    std::array<std::uint64_t, 80> w;
    for (int i = 0; i < 16; ++i) w[i] = load64(block + 8 * i);
    for (int i = 16; i < 80; ++i) {
        const std::uint64_t s0 = rotate_right(w[i - 15], 1) ^ rotate_right(w[i - 15], 8) ^ (w[i - 15] >> 7);
        const std::uint64_t s1 = rotate_right(w[i - 2], 19) ^ rotate_right(w[i - 2], 61) ^ (w[i - 2] >> 6);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    auto [a, b, c, d, e, f, g, h] = state_;
    for (int i = 0; i < 80; ++i) {
        const std::uint64_t sum1 = rotate_right(e, 14) ^ rotate_right(e, 18) ^ rotate_right(e, 41);
        const std::uint64_t first = h + sum1 + ((e & f) ^ (~e & g)) + sha512_rounds[i] + w[i];
        const std::uint64_t sum0 = rotate_right(a, 28) ^ rotate_right(a, 34) ^ rotate_right(a, 39);
        const std::uint64_t second = sum0 + ((a & b) ^ (a & c) ^ (b & c));
        h = g, g = f, f = e, e = d + first, d = c, c = b, b = a, a = first + second;
    }
    const std::array<std::uint64_t, 8> worked{a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i) state_[i] += worked[i];
}

int digest_size(Hash hash) {
    return hash == Hash::sha1 ? Sha1::digest_size : Sha512::digest_size;
}

void hmac(Hash hash, Bytes key, Bytes first, Bytes second, Output mac) {
    if (hash == Hash::sha1) return keyed_by<Keyed<Sha1>>(key).mac(first, second, mac);
    keyed_by<Keyed<Sha512>>(key).mac(first, second, mac);
}

void pbkdf2(Hash hash, Bytes password, Bytes salt, int iterations, Output key) {
    if (hash == Hash::sha1) return pbkdf2_with<Sha1>(password, salt, iterations, key);
    pbkdf2_with<Sha512>(password, salt, iterations, key);
}

}  // namespace crypto
