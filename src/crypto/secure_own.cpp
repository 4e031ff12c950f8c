// What the server takes from a crypto library, in a page: the browser's random numbers, which
// Emscripten's getentropy draws, and our own SHA-256.
#include "crypto/secure.h"

#include <sys/random.h>

#include <stdexcept>

#include "crypto/ciphers.h"

namespace crypto {

std::uint64_t secure_number() {
    std::uint64_t number = 0;
    if (getentropy(&number, sizeof number) != 0) {
        throw std::runtime_error("the system has no secure random numbers");
    }
    return number;
}

std::string sha256(std::string_view bytes) {
    Sha256 hash;
    hash.update({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    std::string digest(Sha256::digest_size, '\0');
    hash.finish({reinterpret_cast<std::uint8_t*>(digest.data()), digest.size()});
    return digest;
}

}  // namespace crypto
