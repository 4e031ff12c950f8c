// The game server in the page, as the desktop runs it in its process (server/host/builtin.h): the same
// service, with its accounts and rankings in a second encrypted database in the page's storage, beside the
// game's, under a key of its own in the key store. The page's HTTP hands it the posts to `builtin_url`.
//
// It answers one post at a time, on the page's one thread. Each reply comes later, as a real one would,
// and only once whatever it acknowledges is stored: when the storage refuses a commit (it is full, say),
// the post gets no reply, as if the network had failed, and the database is as it was before.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_store.h"
#include "platform/timers.h"
#include "settings/settings.h"

namespace server {
class Service;
}

namespace web {

// What the game's settings name as the server when it is the one in the page.
inline constexpr std::string_view builtin_url = "builtin:/";

class BuiltinServer {
public:
    using Done = std::function<void(std::optional<std::string> body)>;

    // Starts at the first post. The page's storage must have started by then.
    BuiltinServer(platform::Timers& timers, platform::KeyStore& keys, settings::Settings settings);
    ~BuiltinServer();

    // `script` is the path after the server's address, as "check_dat.php". `done` gets the reply's body,
    // or nothing when the server could not start or store what the post changed.
    void post(std::string script, std::string body, std::string bearer, Done done);

    // The file of its database in the page's storage, and its key's entry in the key store.
    static constexpr const char* folder = "server";
    static constexpr const char* key_entry = "server";

private:
    struct Post {
        std::string script;
        std::string body;
        std::string bearer;
        Done done;
    };
    enum class State { stopped, starting, ready };

    void start();
    void open(const std::string& key);
    void answer_next();
    void fail_all();
    void finish(std::optional<std::string> body);

    platform::Timers& timers_;
    platform::KeyStore& keys_;
    const settings::Settings settings_;
    State state_ = State::stopped;
    bool answering_ = false;
    std::deque<Post> posts_;
    std::unique_ptr<server::Service> service_;
    platform::TimerId later_;
    // Lets an answer of the storage or the key store that comes after the destructor find nobody.
    std::shared_ptr<BuiltinServer*> self_;
};

}  // namespace web
