// What the HTTP front sends for a request: a status, headers and the body's bytes where they already are,
// with whatever keeps them alive. The front adds the length, the connection's state and the headers that
// every reply carries.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/host/gzip.h"

namespace server {

struct Answer {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    Pieces body;

    Answer& set(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

}  // namespace server
