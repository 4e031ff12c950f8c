// What the server takes from a crypto library: unguessable numbers and SHA-256. OpenSSL gives them
// (secure.cpp); the web build has no OpenSSL, and its own ciphers give them there (web/server_secure.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// Throws std::runtime_error when the system has none.
std::uint64_t secure_number();

std::string sha256(std::string_view bytes);  // the 32 bytes of the digest

}  // namespace server
