// Posts the game's forms to its server with the browser's fetch, with the desktop's time-out, or hands
// them to the server in the page when that is the game's. Each reply is one step of the game, like a tap.
#pragma once

#include <map>

#include "platform/http.h"
#include "web/server/builtin_server.h"
#include "web/web_time.h"

namespace web {

class Http : public platform::Http {
public:
    // With `builtin`, a post to `builtin_url` goes to it.
    explicit Http(WebTime& time, BuiltinServer* builtin = nullptr) : time_(time), builtin_(builtin) {}
    ~Http() override;

    void post(platform::HttpRequest request, Completion done) override;

    // From the page: the reply to request `id`, or nothing.
    void reply(int id, std::optional<std::string> body);

private:
    WebTime& time_;
    BuiltinServer* const builtin_;
    std::map<int, Completion> waiting_;
    int last_id_ = 0;
};

}  // namespace web
