#include "desktop/installation.h"

#include "desktop/http.h"

namespace desktop {
namespace {

settings::Settings with_checked_address(settings::Settings settings) {
    std::string& url = settings.server_url;
    if (url.empty()) return settings;
    if (!is_safe_server_address(url)) {
        throw std::runtime_error("the server address must be https://…, or http://… on this machine: " + url);
    }
    if (!url.ends_with('/')) url += '/';
    return settings;
}

}  // namespace

Installation::Installation(server::BuiltinOptions options)
    : settings_(with_checked_address(options.settings)), folder_(options.data_dir, settings_.server_url) {
    // With an unusable folder the game gets no further than saying so.
    if (!settings_.server_url.empty() || !folder_.usable()) return;
    options.data_dir = folder_.path();
    server_ = std::make_unique<server::Builtin>(std::move(options));
    settings_.server_url = server_->url();
}

}  // namespace desktop
