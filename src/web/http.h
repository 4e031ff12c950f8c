// Posts the game's forms to its server with the browser's fetch, with the desktop's time-out, or hands
// them to the server in the page when that is the game's. Replies come from the browser's loop, or from the
// server in the page; the page makes each one a step of the game (platform/stepped.h).
#pragma once

#include <map>

#include "platform/http.h"
#include "web/server/builtin_server.h"

namespace web {

class Http : public platform::Http {
public:
    // With `builtin`, a post to `builtin_url` goes to it.
    explicit Http(BuiltinServer* builtin = nullptr) : builtin_(builtin) {}
    ~Http() override;

    void post(platform::HttpRequest request, Completion done) override;

    // From the page: the reply to request `id`, or nothing.
    void reply(int id, std::optional<std::string> body);

private:
    BuiltinServer* const builtin_;
    std::map<int, Completion> waiting_;
    int last_id_ = 0;
};

}  // namespace web
