// Serves a Service over HTTP from construction to destruction. A few threads wait on every connection at
// once and a pool of workers carries out the requests, so that connections that are slow, idle or hostile
// cost a little memory each and hold up nobody: a request's head must come whole within 10 seconds and its
// body within 30, the head is at most 16 KB, and of the connections that wait for a request the oldest are
// closed once there are too many.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Service;
class WebFiles;

// Which pages of which origins may post to the game's scripts. A request without an Origin header, as the
// game's own clients send, is always taken.
struct Origins {
    bool own = true;  // a page that this server serves, as the Host header names it
    // Others, as "https://example.org" or "http://127.0.0.1:8000", with no path.
    std::vector<std::string> others;
};

struct ListenerOptions {
    const WebFiles* web = nullptr;  // with it, a GET or HEAD of any path has its file
    int workers = 16;               // the threads that carry out requests
    bool gzips = true;              // a client that takes gzip gets its replies compressed
    Origins origins;
    // The address of a proxy in front, such as the nginx of docs/SERVER.md: a request from it comes from
    // the last address of its X-Forwarded-For. Empty: from the peer, whatever its headers say.
    std::string trusted_proxy;
    // Connections that wait for a request, idle or still sending its head. Lowered to what the process
    // may open.
    std::size_t most_waiting = 8192;
    // The bytes that the bodies being read may take in all, each as long as its length says. Past it the
    // oldest are closed.
    std::size_t most_body_bytes = 64 * 1024 * 1024;
};

// Where a request comes from: `peer`, the connection's, unless it is the trusted proxy; then the address
// that the proxy put last in `forwarded`, the last X-Forwarded-For, since any before it are what the client
// claimed. The peer again when that is not an address.
std::string client_address(const std::string& peer, std::string_view forwarded,
                           const std::string& trusted_proxy);

// What the accounts opened from `address` are counted by: an IPv4 address itself, and an IPv6 one by its
// first 64 bits, as "2001:db8:1:2::/64", since one subscriber is given a whole /64 and may send from any
// address in it. Anything else as it is.
std::string network_of(const std::string& address);

// A connection costs a descriptor, and the system's usual soft limit of 1024 would cap the waiting ones
// low: this raises it to the hard limit, for the whole process.
void open_as_many_as_allowed();

class Listener {
public:
    // Port 0 picks a free one. Throws std::runtime_error when the address cannot be had, or when the
    // trusted proxy is not an address.
    Listener(Service& service, const std::string& host, int port, ListenerOptions options = {});

    // Finishes the requests under way.
    ~Listener();

    const std::string& url() const { return url_; }

private:
    struct Front;
    std::unique_ptr<Front> front_;
    std::string url_;
};

}  // namespace server
