/*
 * Derives a folder's name from a server's address, and picks the folder in use among several
 * names. `server_folder` joins the host, cut out by `host_of` and spelled by `readable`, to a
 * digest of the whole address. The digest tells apart addresses that share a host, as the first
 * part drops the scheme, user, port and path.
 */
#include "platform/server_folder.h"

#include <array>
#include <cstdint>
#include <span>

#include "crypto/ciphers.h"

namespace platform {
namespace {

constexpr std::string_view hex_digits = "0123456789abcdef";

// The host of an address: after the scheme and any user, before any port, and without an IPv6 address's
// brackets.
std::string_view host_of(std::string_view url) {
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos)
        url.remove_prefix(scheme + 3);
    // Cut off first, so that an `@` or `:` in the path is not taken for a user's or a port's.
    std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    if (const std::size_t user = authority.rfind('@'); user != std::string_view::npos) {
        authority.remove_prefix(user + 1);
    }
    // `[::1]:8080` gives `::1`, whose own colons would otherwise be taken for the port's.
    if (authority.starts_with('[')) return authority.substr(1, authority.find(']') - 1);
    return authority.substr(0, authority.find(':'));
}

bool is_unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string readable(std::string_view host) {
    std::string text;
    for (const char c : host) {
        // Where `char` is signed, a byte above 127 would otherwise index the digits below zero.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 'A' && byte <= 'Z') {
            text += static_cast<char>(byte - 'A' + 'a');
        } else if (is_unreserved(c)) {
            text += c;
        } else {
            text += '%';
            text += "0123456789ABCDEF"[byte >> 4];
            text += "0123456789ABCDEF"[byte & 15];
        }
    }
    return text;
}

// Hashes the address exactly as given, so one that differs only in case gets another folder.
std::string digest_of(std::string_view url) {
    crypto::Sha256 hash;
    hash.update({reinterpret_cast<const std::uint8_t*>(url.data()), url.size()});
    std::array<std::uint8_t, crypto::Sha256::digest_size> digest{};
    hash.finish(digest);
    std::string hex;
    for (const std::uint8_t byte : std::span(digest).first(6)) {
        hex += hex_digits[byte >> 4];
        hex += hex_digits[byte & 15];
    }
    return hex;
}

}  // namespace

std::string server_folder(std::string_view server_url) {
    if (server_url.empty()) return "local";
    return readable(host_of(server_url)) + "-" + digest_of(server_url);
}

std::string found_folder(const std::string& named, const std::vector<std::string>& earlier,
                         const std::function<bool(const std::string& folder)>& holds) {
    // The present name wins even when an earlier one holds something too.
    if (holds(named)) return named;
    for (const std::string& name : earlier) {
        if (name != named && holds(name)) return name;
    }
    return named;
}

}  // namespace platform
