// The ciphers that an encrypted database needs where no crypto library is compiled in, as in a page:
// AES-256 in CBC mode, SHA-1 and SHA-512, HMAC and PBKDF2; and SHA-256 for the server in the page. The
// browser's own Web Crypto cannot serve here, because it only answers asynchronously and the database calls
// synchronously.
//
// The tables are looked up by secret bytes, so the timing of a call can tell something of the key to a
// program on the same machine. The database key is random and never leaves the device, which is what
// these ciphers protect against: reading a copy of the stored file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace crypto {

using Bytes = std::span<const std::uint8_t>;
using Output = std::span<std::uint8_t>;

class Aes256 {
public:
    static constexpr int key_size = 32;
    static constexpr int block_size = 16;
    static constexpr int rounds = 14;

    explicit Aes256(Bytes key);  // of key_size bytes

    void encrypt_block(const std::uint8_t* in, std::uint8_t* out) const;
    void decrypt_block(const std::uint8_t* in, std::uint8_t* out) const;
    // CBC over `size` bytes, whole blocks: each block's state stays in words from one block to the next.
    void encrypt_chain(const std::uint8_t* iv, const std::uint8_t* in, std::uint8_t* out,
                       std::size_t size) const;

private:
    // Each round's key as four little-endian columns; decrypting's in its own order and form.
    std::array<std::uint32_t, 4 * (rounds + 1)> encrypt_keys_{};
    std::array<std::uint32_t, 4 * (rounds + 1)> decrypt_keys_{};
};

// Whole blocks only, without padding; `in` and `out` are of one size, a multiple of the block.
void cbc_encrypt(Bytes key, Bytes iv, Bytes in, Output out);
void cbc_decrypt(Bytes key, Bytes iv, Bytes in, Output out);

class Sha1 {
public:
    static constexpr int block_size = 64;
    static constexpr int digest_size = 20;

    void update(Bytes bytes);
    void finish(Output digest);  // of digest_size bytes

private:
    friend struct Blocks;
    void compress(const std::uint8_t* block);

    std::array<std::uint32_t, 5> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    std::array<std::uint8_t, block_size> pending_{};
    std::uint64_t length_ = 0;
};

// For the built-in server's accounts, which keep only the hash of a device id.
class Sha256 {
public:
    static constexpr int block_size = 64;
    static constexpr int digest_size = 32;

    void update(Bytes bytes);
    void finish(Output digest);

private:
    friend struct Blocks;
    void compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, block_size> pending_{};
    std::uint64_t length_ = 0;
};

class Sha512 {
public:
    static constexpr int block_size = 128;
    static constexpr int digest_size = 64;

    void update(Bytes bytes);
    void finish(Output digest);

private:
    friend struct Blocks;
    void compress(const std::uint8_t* block);

    std::array<std::uint64_t, 8> state_{0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b,
                                        0xa54ff53a5f1d36f1, 0x510e527fade682d1, 0x9b05688c2b3e6c1f,
                                        0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};
    std::array<std::uint8_t, block_size> pending_{};
    std::uint64_t length_ = 0;
};

enum class Hash { sha1, sha512 };

int digest_size(Hash hash);

// The message is `first` followed by `second`, which may be empty.
void hmac(Hash hash, Bytes key, Bytes first, Bytes second, Output mac);
void pbkdf2(Hash hash, Bytes password, Bytes salt, int iterations, Output key);

}  // namespace crypto
