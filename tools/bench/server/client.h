// The benchmark's client of the server: it costs the machine about what a real client reading the whole
// reply would, so that the figures are the server's rather than the load's. A reply is read straight from
// the socket into a buffer that the client keeps, in large reads, and checked: status 200, as long as it
// says, and `err` 0. It may ask for gzip, as the game's own clients do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/request.h"

namespace bench {

class Client {
public:
    // `url` as the server prints it: http://127.0.0.1:PORT/
    Client(const std::string& url, bool takes_gzip);

    // The reply's body as it came, valid until the next post. Throws std::runtime_error unless the reply
    // is whole and well-formed with `err` 0. A compressed one is checked as far as `err`, which comes first.
    std::string_view post(const server::Post& post);
    bool was_compressed() const { return was_compressed_; }
    std::size_t body_size() const { return body_size_; }

private:
    std::string host_;
    int port_ = 0;
    bool takes_gzip_ = false;
    bool was_compressed_ = false;
    std::size_t body_size_ = 0;
    std::vector<char> buffer_;
    std::string request_;
};

// Inflates a gzip body whole, checking its length and checksum; throws when it is cut short, corrupt or
// followed by anything.
std::string inflated(std::string_view gzip);

}  // namespace bench
