// Serves a Service over HTTP, on threads of its own, from construction to destruction.
#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class Service;
class WebFiles;

struct ListenerOptions {
    const WebFiles* web = nullptr;  // with it, a GET or HEAD of any path has its file
    int workers = 16;               // the threads that answer
    bool gzips = true;              // a client that takes gzip gets its replies compressed
    // A page of any origin may post to the game's scripts, as a copy of the web build on another host that
    // names this server does. They take no cookies, only the bearer that the page holds.
    bool answers_other_origins = false;
};

class Listener {
public:
    // Port 0 picks a free one. Throws std::runtime_error when the address cannot be had.
    Listener(Service& service, const std::string& host, int port, ListenerOptions options = {});

    // Finishes the requests under way.
    ~Listener();

    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::string url_;
};

}  // namespace server
