/*
 * Turns replies and whole texts into bytes to send, plain or as one gzip stream. Every compressed
 * piece comes from deflate_alone; gzip_pieces and gzip put such pieces between the fixed header
 * and a trailer, while plain_pieces only gathers views. Checksum and length must be gathered in
 * the order the pieces are sent, since the trailer describes the whole inflated text. The accepts
 * function stands apart and only reads a request header.
 */
#include "server/host/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "base/text.h"

namespace server {
namespace {

// Version 4.3 of the format: deflate, no name or time, from a Unix machine.
constexpr std::array<char, 10> header = {'\x1f', '\x8b', 8, 0, 0, 0, 0, 0, 0, 3};
// An empty last block of fixed codes. It ends the stream, since each piece before it ends on a byte.
constexpr std::array<char, 2> last_block = {3, 0};

// Lowest byte first, as gzip's trailer needs: 0x01020304 goes out as 04 03 02 01.
void append_little_endian(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The last block, the checksum of all the texts and their length.
std::string trailer(std::uint32_t crc, std::size_t size) {
    std::string bytes(last_block.begin(), last_block.end());
    append_little_endian(bytes, crc);
    // The format keeps the length modulo 2^32, so a total of 4 GiB and 5 bytes is written as 5.
    append_little_endian(bytes, static_cast<std::uint32_t>(size & 0xffffffff));
    return bytes;
}

// Gives the checksum of both texts joined without reading either again. The size is that of the
// next text before compression, not of its deflated bytes.
std::uint32_t crc_after(std::uint32_t crc, const Deflated& next, std::size_t next_size) {
    return static_cast<std::uint32_t>(crc32_combine(crc, next.crc, static_cast<z_off_t>(next_size)));
}

}  // namespace

bool accepts(std::string_view header, std::string_view coding) {
    // What "*" says, used only when the coding is not named itself. With "*;q=0.5, br;q=0", br is
    // refused and gzip allowed; with neither entry the answer is no.
    std::optional<bool> others;
    for (const std::string& item : base::split(header, ",")) {
        const std::vector<std::string> parameters = base::split(item, ";");
        std::string name(base::trimmed(parameters.front()));
        std::ranges::transform(name, name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
        bool allowed = true;
        for (std::size_t i = 1; i < parameters.size(); ++i) {
            const std::string_view parameter = base::trimmed(parameters[i]);
            if (!parameter.starts_with("q=") && !parameter.starts_with("Q=")) continue;
            const std::string_view weight = parameter.substr(2);
            // Only a weight of zero forbids: "0" and "0.000" do, while "0.5" has a digit other
            // than zero and allows.
            allowed = !(weight.starts_with('0') &&
                        std::ranges::all_of(weight.substr(1), [](char c) { return c == '.' || c == '0'; }));
        }
        if (name == coding) return allowed;
        if (name == "*") others = allowed;
    }
    return others.value_or(false);
}

// The usual level: zlib's best makes a large text smaller by a tenth of a percent, in twice the time.
Deflated deflate_alone(std::string_view text, Effort effort) {
    z_stream stream{};
    // Negative window bits make zlib write bare deflate blocks, without a header and checksum of
    // its own that would break the joined stream.
    constexpr int raw = -MAX_WBITS;
    constexpr int memory_level = 9;
    const int level = effort == Effort::quick ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    if (deflateInit2(&stream, level, Z_DEFLATED, raw, memory_level, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot compress");
    // A flush to the byte adds at most five bytes to what deflateBound allows for.
    Deflated deflated{std::string(deflateBound(&stream, static_cast<uLong>(text.size())) + 16, '\0')};
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.bytes.data());
    stream.avail_out = static_cast<uInt>(deflated.bytes.size());
    // Z_FINISH would mark the last block here, and a reader would stop before the pieces that
    // follow.
    const int result = deflate(&stream, Z_SYNC_FLUSH);
    // Output space left over shows that the flush is complete; a full buffer could mean that zlib
    // still holds bytes back.
    const bool is_whole = result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    deflated.bytes.resize(stream.total_out);
    deflateEnd(&stream);
    if (!is_whole) throw std::runtime_error("cannot compress");
    deflated.crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    return deflated;
}

const Deflated& deflated_once(const Part& part) {
    return part.kept<Deflated>([](std::string_view text) { return deflate_alone(text); });
}

std::size_t Pieces::size() const {
    std::size_t size = 0;
    for (const std::string_view view : views) size += view.size();
    return size;
}

Pieces plain_pieces(const Reply& reply) {
    Pieces pieces;
    // The string lives behind a shared pointer, so its view stays valid when the Pieces are moved
    // or copied.
    const auto own = std::make_shared<const std::string>(reply.own.encode());
    pieces.views.emplace_back(*own);
    pieces.holders.push_back(own);
    for (const SharedPart& part : reply.shared) {
        pieces.views.emplace_back(part->text());
        pieces.holders.push_back(part);
    }
    return pieces;
}

Pieces gzip_pieces(const Reply& reply) {
    const std::string own = reply.own.encode();
    const Deflated deflated = deflate_alone(own);
    std::uint32_t crc = deflated.crc;
    std::size_t size = own.size();
    Pieces pieces;
    const auto head = std::make_shared<std::string>(header.begin(), header.end());
    *head += deflated.bytes;
    // The view is taken only after the append above, which may move the string's bytes.
    pieces.views.emplace_back(*head);
    pieces.holders.push_back(head);
    for (const SharedPart& part : reply.shared) {
        const Deflated& shared = deflated_once(*part);
        crc = crc_after(crc, shared, part->text().size());
        size += part->text().size();
        pieces.views.emplace_back(shared.bytes);
        pieces.holders.push_back(part);
    }
    const auto tail = std::make_shared<const std::string>(trailer(crc, size));
    pieces.views.emplace_back(*tail);
    pieces.holders.push_back(tail);
    return pieces;
}

std::string gzip(std::string_view text, Effort effort) {
    const Deflated deflated = deflate_alone(text, effort);
    return base::cat(std::string_view(header.data(), header.size()), deflated.bytes,
                     trailer(deflated.crc, text.size()));
}

}  // namespace server
