// MD5, which the server's protocol signs its messages with. It only catches damage: it is no guard.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace protocol {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest md5(std::string_view bytes);

}  // namespace protocol
