/*
 * Hands both calls straight to OpenSSL and keeps no state of its own between them.
 */
#include "crypto/secure.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace crypto {

std::uint64_t secure_number() {
    std::uint64_t number = 0;
    // RAND_bytes returns 1 only on success; after any other result the number could still be the
    // predictable zero.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&number), sizeof number) != 1) {
        throw std::runtime_error("the system has no secure random numbers");
    }
    return number;
}

std::string sha256(std::string_view bytes) {
    // Sized to all 32 bytes beforehand, since SHA256 writes into the buffer and cannot grow the
    // string.
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

}  // namespace crypto
