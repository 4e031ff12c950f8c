#include "sql_library/provider.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <exception>

#include "crypto/ciphers.h"

namespace {

using crypto::Bytes;
using crypto::Hash;
using crypto::Output;

Bytes bytes(const unsigned char* data, int size) {
    return {data, static_cast<std::size_t>(size > 0 ? size : 0)};
}

// The ciphers throw only on sizes that the library never asks for; they still must not cross into C.
template <typename Work>
int attempt(Work work) {
    try {
        work();
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// The browser's secure random source, which takes at most 64 KiB a call.
// clang-format off
EM_JS(int, web_fill_random, (void* buffer, int size), {
    try {
        for (let at = 0; at < size; at += 65536) {
            crypto.getRandomValues(HEAPU8.subarray(buffer + at, buffer + Math.min(size, at + 65536)));
        }
        return 1;
    } catch (error) {
        return 0;
    }
});
// clang-format on

extern "C" {

// The database asks for 16 bytes for each page that it encrypts. A call into the browser costs more than
// the bytes, so they are drawn 4 KiB at a time; what has been handed out is wiped from the pool.
int sql_crypto_random(void* buffer, int size) {
    constexpr int pool_size = 4096;
    static std::array<unsigned char, pool_size> pool;
    static int left = 0;
    if (size > pool_size) return web_fill_random(buffer, size);
    auto* out = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        if (left == 0) {
            if (!web_fill_random(pool.data(), pool_size)) return 0;
            left = pool_size;
        }
        const int taken = std::min(size, left);
        unsigned char* from = pool.data() + (pool_size - left);
        std::copy_n(from, taken, out);
        std::fill_n(from, taken, 0);
        out += taken, size -= taken, left -= taken;
    }
    return 1;
}

int sql_crypto_hmac(int sha512, const unsigned char* key, int key_size, const unsigned char* in, int in_size,
                    const unsigned char* in2, int in2_size, unsigned char* out) {
    const Hash hash = sha512 ? Hash::sha512 : Hash::sha1;
    return attempt([&] {
        crypto::hmac(hash, bytes(key, key_size), bytes(in, in_size), bytes(in2, in2_size),
                     Output(out, crypto::digest_size(hash)));
    });
}

int sql_crypto_pbkdf2(int sha512, const unsigned char* password, int password_size, const unsigned char* salt,
                      int salt_size, int iterations, unsigned char* key, int key_size) {
    return attempt([&] {
        crypto::pbkdf2(sha512 ? Hash::sha512 : Hash::sha1, bytes(password, password_size),
                       bytes(salt, salt_size), iterations, Output(key, key_size));
    });
}

int sql_crypto_cbc(int encrypt, const unsigned char* key, int key_size, const unsigned char* iv,
                   const unsigned char* in, int size, unsigned char* out) {
    return attempt([&] {
        const Bytes iv_bytes = bytes(iv, crypto::Aes256::block_size);
        const Output out_bytes(out, size);
        if (encrypt) return crypto::cbc_encrypt(bytes(key, key_size), iv_bytes, bytes(in, size), out_bytes);
        crypto::cbc_decrypt(bytes(key, key_size), iv_bytes, bytes(in, size), out_bytes);
    });
}

}  // extern "C"
