#include "tools/bench/server/slow.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "base/number.h"
#include "base/text.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto trickle_every = std::chrono::seconds(3);

int port_of(const std::string& url) {
    constexpr std::string_view loopback = "http://127.0.0.1:";
    if (!url.starts_with(loopback))
        throw std::runtime_error("slow connections go to 127.0.0.1 only, not " + url);
    return base::parse_int(std::string_view(url).substr(loopback.size(), url.size() - loopback.size() - 1))
        .value_or(0);
}

// -1 when it cannot be had.
int connected(int port, bool trickles) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    constexpr std::string_view start = "POST /qor_base.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (trickles) send(fd, start.data(), start.size(), MSG_NOSIGNAL);
    return fd;
}

}  // namespace

SlowConnections::SlowConnections(const std::vector<std::string>& urls, int count, Clock::time_point until) {
    std::vector<int> ports;
    for (const std::string& url : urls) ports.push_back(port_of(url));
    thread_ = std::thread([this, ports, count, until] { hold(ports, count, until); });
}

SlowConnections::~SlowConnections() {
    stopping_ = true;
    thread_.join();
}

void SlowConnections::hold(const std::vector<int>& ports, int count, Clock::time_point until) {
    std::vector<pollfd> held;
    for (int i = 0; i < count; ++i) {
        held.push_back({connected(ports[static_cast<std::size_t>(i) % ports.size()], i % 2 == 1), POLLIN, 0});
    }
    Clock::time_point next_trickle = Clock::now() + trickle_every;
    while (!stopping_ && Clock::now() < until) {
        poll(held.data(), held.size(), 100);
        const bool trickling = Clock::now() >= next_trickle;
        if (trickling) next_trickle += trickle_every;
        for (std::size_t i = 0; i < held.size(); ++i) {
            pollfd& each = held[i];
            // Whatever a server answers, the connection is done: it is opened again.
            if (each.fd < 0 || each.revents != 0) {
                if (each.fd >= 0) close(each.fd);
                each.fd = connected(ports[i % ports.size()], i % 2 == 1);
                ++reopened_;
            } else if (trickling && i % 2 == 1) {
                constexpr std::string_view line = "X-Slowly: 1\r\n";
                send(each.fd, line.data(), line.size(), MSG_NOSIGNAL);
            }
            each.revents = 0;
        }
    }
    for (const pollfd& each : held) {
        if (each.fd >= 0) close(each.fd);
    }
}

}  // namespace bench
