#include "desktop/installation.h"

#include <malloc.h>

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

// Each of the built-in server's worker threads would otherwise grow an allocator arena of its own and
// keep what it freed there, so that a long game crept up by kilobytes a run. Its requests are minutes
// apart, so two arenas, the game's and one for the rest, cost it nothing.
void share_allocator_arenas() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

Installation::Installation(server::BuiltinOptions options)
    : settings_(with_checked_address(options.settings)), folder_(options.data_dir, settings_.server_url) {
    // With an unusable folder the game gets no further than saying so.
    if (!settings_.server_url.empty() || !folder_.usable()) return;
    options.data_dir = folder_.path();
    share_allocator_arenas();
    server_ = std::make_unique<server::Builtin>(std::move(options));
    settings_.server_url = server_->url();
}

}  // namespace desktop
