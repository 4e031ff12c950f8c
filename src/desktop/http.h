// The HTTP client.
#pragma once

#include <memory>
#include <string_view>

#include "platform/http.h"

class QNetworkAccessManager;

namespace desktop {

// Plain http is for this machine only; anything else must be https, with its certificate checked.
bool is_safe_server_address(std::string_view url);

// Completions arrive from Qt's event loop.
class Http : public platform::Http {
public:
    explicit Http(int timeout_ms = platform::http_timeout_ms);
    ~Http() override;

    void post(platform::HttpRequest request, Completion done) override;

private:
    int timeout_ms_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace desktop
