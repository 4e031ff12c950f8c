// What the server takes from a crypto library: unguessable numbers and SHA-256. OpenSSL gives them where
// there is one (secure_openssl.cpp); a page has none, and there the browser's random numbers and our own
// ciphers give them (secure_own.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace crypto {

// Throws std::runtime_error when the system has none.
std::uint64_t secure_number();

std::string sha256(std::string_view bytes);  // the 32 bytes of the digest

}  // namespace crypto
