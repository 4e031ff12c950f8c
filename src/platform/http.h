// Requests to the game server.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

constexpr int http_timeout_ms = 30'000;

struct HttpRequest {
    std::string url;
    std::string body;    // a URL-encoded form
    std::string bearer;  // when not empty, sent as "Authorization: Bearer ..."
};

class Http {
public:
    // The body of the reply; nothing after a time-out, a transport failure or a status other than 200.
    using Completion = std::function<void(std::optional<std::string> body)>;

    virtual ~Http() = default;
    virtual void post(HttpRequest request, Completion done) = 0;
};

}  // namespace platform
