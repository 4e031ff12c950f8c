// gzip, for the replies and the web build's files. A reply is one gzip stream made of pieces: a header
// and its own part deflated for it, then each shared part as it was deflated once for all the replies that
// carry it, then a trailer whose checksum is reckoned from the parts' checksums. It inflates to exactly
// the reply's text, so a client that takes gzip costs the server little more than one that does not.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/reply.h"

namespace server {

// Whether an Accept-Encoding header allows `coding`: "gzip, deflate, br", "br;q=0", "*;q=0.5".
bool accepts(std::string_view header, std::string_view coding);

// How hard deflate tries. A reply's parts are compressed while a player waits, at zlib's quickest level,
// which took half the time of its usual one for a ranking, compressed to a third more bytes.
enum class Effort { quick, usual };

// A text deflated on its own, so that it may follow any other in one stream.
struct Deflated {
    std::string bytes;
    std::uint32_t crc = 0;  // of the text, as gzip's trailer reckons it
};

// Raw deflate blocks that end on a byte and are not the last, with no reference to anything before them.
Deflated deflate_alone(std::string_view text, Effort effort = Effort::quick);

// A shared part deflated once, kept with it for every reply that carries it.
const Deflated& deflated_once(const Part& part);

// Bytes to send one after another, and what holds them.
struct Pieces {
    std::vector<std::string_view> views;
    std::vector<std::shared_ptr<const void>> holders;

    std::size_t size() const;
};

Pieces plain_pieces(const Reply& reply);
Pieces gzip_pieces(const Reply& reply);

// A whole text as one gzip stream, for a file that is compressed once and kept.
std::string gzip(std::string_view text, Effort effort = Effort::usual);

}  // namespace server
