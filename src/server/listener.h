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

class Listener {
public:
    // Port 0 picks a free one, and `workers` threads answer. With `web`, a GET or HEAD of any path has
    // its file. Unless `gzips` is false, a client that takes gzip gets its replies compressed. Throws
    // std::runtime_error when the address cannot be had.
    Listener(Service& service, const std::string& host, int port, const WebFiles* web = nullptr,
             int workers = 16, bool gzips = true);

    // Finishes the requests under way.
    ~Listener();

    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::string url_;
};

}  // namespace server
