/*
 * Unpacks a whole zlib stream into a string, one 16 KiB chunk at a time.
 */
#include "base/bundle.h"

#define ZLIB_CONST
#include <zlib.h>

namespace base {

std::optional<std::string> inflate(std::string_view stream) {
    z_stream state{};
    if (inflateInit(&state) != Z_OK) return std::nullopt;
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());

    std::string out;
    int status = Z_OK;
    while (status == Z_OK) {
        char chunk[16384];
        state.next_out = reinterpret_cast<Bytef*>(chunk);
        state.avail_out = sizeof chunk;
        // The leading :: picks zlib's function over this one. A stream cut short ends the loop
        // with Z_BUF_ERROR, once no progress is possible.
        status = ::inflate(&state, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - state.avail_out);
    }
    inflateEnd(&state);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace base
