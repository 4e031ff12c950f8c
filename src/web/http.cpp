#include "web/http.h"

#include <emscripten/emscripten.h>

namespace web {
namespace {

Http* the_http = nullptr;

// The page's script aborts the request after the time-out and refuses redirects, which could carry the
// account's password to another host.
EM_JS(void, post_form,
      (int id, const char* url, const char* body, int body_size, const char* bearer, int timeout_ms), {
          Shiokaze.post(id, UTF8ToString(url), HEAPU8.slice(body, body + body_size), UTF8ToString(bearer),
                        timeout_ms);
      });

}  // namespace

Http::~Http() {
    if (the_http == this) the_http = nullptr;
}

void Http::post(platform::HttpRequest request, Completion done) {
    the_http = this;
    const int id = ++last_id_;
    waiting_.emplace(id, std::move(done));
    if (builtin_ && request.url.starts_with(builtin_url)) {
        builtin_->post(request.url.substr(builtin_url.size()), std::move(request.body),
                       std::move(request.bearer),
                       [this, id](std::optional<std::string> body) { reply(id, std::move(body)); });
        return;
    }
    post_form(id, request.url.c_str(), request.body.data(), static_cast<int>(request.body.size()),
              request.bearer.c_str(), platform::http_timeout_ms);
}

void Http::reply(int id, std::optional<std::string> body) {
    const auto found = waiting_.find(id);
    if (found == waiting_.end()) return;
    Completion done = std::move(found->second);
    waiting_.erase(found);
    done(std::move(body));
}

}  // namespace web

// The page hands over the bytes of a reply in memory that it took with malloc; `size` is -1 for none.
extern "C" EMSCRIPTEN_KEEPALIVE void web_http_reply(int id, char* bytes, int size) {
    std::optional<std::string> body;
    if (size >= 0) body.emplace(bytes, static_cast<std::size_t>(size));
    std::free(bytes);
    if (web::the_http) web::the_http->reply(id, std::move(body));
}
