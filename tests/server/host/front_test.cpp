// The HTTP front under clients that are slow, idle or hostile, beside honest ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "server/host/listener.h"
#include "server/service.h"
#include "tests/server/listening.h"
#include "tests/server/over_http.h"
#include "tests/server/scratch_database.h"
#include "tests/server/scratch_folder.h"

namespace server::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A connection that sends whatever it is told, as no well-behaved client would.
class Raw {
public:
    explicit Raw(const std::string& url) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    ~Raw() { close(fd_); }

    bool send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // What comes until the server closes the connection, or `wait` has passed.
    std::string receive(std::chrono::milliseconds wait) const {
        std::string received;
        const Clock::time_point end = Clock::now() + wait;
        for (char buffer[4096]; Clock::now() < end;) {
            pollfd ready{fd_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (poll(&ready, 1, static_cast<int>(std::max<long>(1, left.count()))) <= 0) continue;
            const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) {
                closed_ = true;
                break;
            }
            received.append(buffer, static_cast<std::size_t>(got));
        }
        return received;
    }

    // Whether the server has closed it, by what it has sent until then.
    bool is_closed() const {
        receive(1ms);
        return closed_;
    }

private:
    int fd_;
    mutable bool closed_ = false;
};

std::size_t resident_bytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

// Each connection is a descriptor at either end.
bool can_open(rlim_t descriptors) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= descriptors) return true;
    limit.rlim_cur = std::min(limit.rlim_max, descriptors);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= descriptors;
}

class Front : public ListeningTest {
protected:
    // The 99th percentile of the times of `count` launches, or of as many as `time` allows.
    double p99_of_loads(int count, std::chrono::milliseconds time) {
        std::vector<double> times;
        const Clock::time_point end = Clock::now() + time;
        while (base::count(times) < count && Clock::now() < end) {
            const Clock::time_point start = Clock::now();
            EXPECT_TRUE(player.load().succeeded());
            times.push_back(milliseconds_since(start));
        }
        std::ranges::sort(times);
        return times.at(times.size() * 99 / 100);
    }
};

// Half of them send nothing and half a header line every second, never ending the head: each of them is
// let go once its head is 10 seconds late, and meanwhile an honest player waits no longer for it. The
// bound allows for what the machine's load costs an honest launch on its own.
TEST_F(Front, HoldsAThousandSlowConnectionsWithoutDelayingAnHonestOne) {
    constexpr int slow_count = 1000;
    if (!can_open(3 * slow_count)) GTEST_SKIP() << "too few descriptors";
    [[maybe_unused]] const double alone = p99_of_loads(100, 5s);

    const Clock::time_point opened = Clock::now();
    std::vector<std::unique_ptr<Raw>> slow;
    for (int i = 0; i < slow_count; ++i) {
        slow.push_back(std::make_unique<Raw>(listener.url()));
        if (i % 2 == 1) slow.back()->send("POST /qor_base.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    std::atomic<bool> trickling = true;
    std::thread trickle([&] {
        while (trickling) {
            for (std::size_t i = 1; i < slow.size(); i += 2) slow[i]->send("X-Slowly: 1\r\n");
            std::this_thread::sleep_for(1s);
        }
    });
    [[maybe_unused]] const double beside_slow = p99_of_loads(300, 4s);
#ifndef __SANITIZE_ADDRESS__
    // Under the sanitizers every step costs several times its time, and the times say nothing of the front.
    EXPECT_LT(beside_slow, alone + 50) << "alone " << alone << " ms";
#endif
    EXPECT_FALSE(slow.front()->is_closed());
    EXPECT_FALSE(slow.back()->is_closed());

    std::this_thread::sleep_until(opened + 11s);
    trickling = false;
    trickle.join();
    EXPECT_EQ(std::ranges::count_if(slow, [](const auto& connection) { return connection->is_closed(); }),
              slow_count);
    EXPECT_TRUE(player.load().succeeded());
}

// 200 MB of 8 KB header lines, as a GET: the head is refused at 16 KB, and what was read of it is let go.
TEST_F(Front, RefusesAHugeHeadAtItsLimitWithItsMemoryFlat) {
    const std::size_t before = resident_bytes();
    const Raw connection(listener.url());
    std::string reply;
    std::thread reading([&] { reply = connection.receive(20s); });
    const std::string line = "X-Filler: " + std::string(8000, 'a') + "\r\n";
    constexpr std::size_t huge = 200 * 1024 * 1024;
    std::size_t sent = 0;
    for (connection.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"); sent < huge && connection.send(line);) {
        sent += line.size();
    }
    reading.join();
    EXPECT_THAT(reply, ::testing::StartsWith("HTTP/1.1 431 "));
    EXPECT_LT(sent, huge / 10);
    EXPECT_LT(resident_bytes(), before + 16 * 1024 * 1024);
    EXPECT_TRUE(player.load().succeeded());
}

// The game sends its body whole, plain and within the limit: anything else is refused at once, before the
// body is read or waited for.
TEST_F(Front, RefusesWhatTheGameNeverSendsBeforeReadingIt) {
    const std::string load = body_of(player.load_request());
    const std::string head =
        "POST /qor_base.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n";
    const auto with_length = [&](std::string_view headers, std::size_t length) {
        return base::cat(head, headers, "Content-Length: ", length, "\r\n\r\n");
    };
    struct Case {
        std::string what;
        std::string sent;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"a length over the limit, with no body", with_length("", 2'000'000), "413"},
        {"a body in gzip", with_length("Content-Encoding: gzip\r\n", 10) + std::string(10, 'x'), "415"},
        {"a body in deflate", with_length("Content-Encoding: deflate\r\n", 10) + std::string(10, 'x'), "415"},
        {"a body in gzip, with no body yet", with_length("Content-Encoding: gzip\r\n", 100), "415"},
        {"a body said to be as it is, and then in gzip",
         with_length("Content-Encoding: identity\r\nContent-Encoding: gzip\r\n", 10) + std::string(10, 'x'),
         "415"},
        {"a chunk over the limit",
         head + "Transfer-Encoding: chunked\r\n\r\n100001\r\n" + std::string(1000, 'x'), "413"},
        {"a body said to be as it is", with_length("Content-Encoding: identity\r\n", load.size()) + load,
         "200"},
        {"a plain body", with_length("", load.size()) + load, "200"},
    };
    for (const Case& c : cases) {
        const Raw connection(listener.url());
        const Clock::time_point start = Clock::now();
        connection.send(c.sent);
        const std::string reply = connection.receive(3s);
        EXPECT_THAT(reply, ::testing::StartsWith("HTTP/1.1 " + c.status + " ")) << c.what;
        EXPECT_LT(milliseconds_since(start), 2000) << c.what;
    }
}

TEST_F(Front, MarksTheGamesRepliesNeverToBeKeptNorSniffed) {
    httplib::Client client = client_for(listener.url());
    const auto reply =
        client.Post("/qor_base.php", body_of(player.load_request()), "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Cache-Control"), "no-store");
    EXPECT_EQ(reply->get_header_value("X-Content-Type-Options"), "nosniff");
    const auto missing = client.Get("/server.db");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->get_header_value("X-Content-Type-Options"), "nosniff");
}

// Past the cap of the connections that wait for a request, the one that has waited longest goes.
TEST_F(Front, ClosesTheOldestWaitingConnectionsPastItsCap) {
    // One network thread takes them in the order that they came.
    const Listener capped(service, "127.0.0.1", 0, {.workers = 2, .most_waiting = 4});
    std::vector<std::unique_ptr<Raw>> waiting;
    for (int i = 0; i < 6; ++i) {
        waiting.push_back(std::make_unique<Raw>(capped.url()));
        // Until the server has taken it, so that the order is the one that it sees.
        std::this_thread::sleep_for(50ms);
    }
    const auto closed = [&] {
        std::vector<bool> each;
        for (const auto& connection : waiting) each.push_back(connection->is_closed());
        return each;
    };
    EXPECT_THAT(closed(), ::testing::ElementsAre(true, true, false, false, false, false));
    EXPECT_TRUE(player_at(capped.url()).load().succeeded());
    EXPECT_THAT(closed(), ::testing::ElementsAre(true, true, true, false, false, false));
}

// Bodies sent all but their last byte and then held back, each keeping what has come of it: past the bytes
// that the bodies being read may take in all, the oldest go, and an honest request still gets through.
TEST_F(Front, ClosesTheOldestHalfSentBodiesPastWhatTheyMayTakeInAll) {
    constexpr std::size_t body = 1'000'000;
    // Room for three of them and an honest request beside.
    const Listener capped(service, "127.0.0.1", 0, {.workers = 2, .most_body_bytes = 3 * body + 100'000});
    const std::string head =
        base::cat("POST /qor_base.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: ", body, "\r\n\r\n");
    std::vector<std::unique_ptr<Raw>> held;
    const auto hold_one = [&] {
        held.push_back(std::make_unique<Raw>(capped.url()));
        held.back()->send(head + std::string(body - 1, 'x'));
        std::this_thread::sleep_for(100ms);
    };
    for (int i = 0; i < 5; ++i) hold_one();
    const auto closed = [&] {
        std::vector<bool> each;
        for (const auto& connection : held) each.push_back(connection->is_closed());
        return each;
    };
    EXPECT_THAT(closed(), ::testing::ElementsAre(true, true, false, false, false));
    EXPECT_TRUE(player_at(capped.url()).load().succeeded());
    // The honest body came and went, and took nobody's room.
    EXPECT_THAT(closed(), ::testing::ElementsAre(true, true, false, false, false));
    hold_one();
    EXPECT_THAT(closed(), ::testing::ElementsAre(true, true, true, false, false, false));
}

TEST(FrontSettings, TakeOriginsAsABrowserNamesThemAndTheProxyByItsAddress) {
    const ScratchFolder folder;
    const std::string file = folder.path() + "/settings.toml";
    std::ofstream(file)
        << "[server]\nweb_origins = ['HTTPS://Static.Example.org/', 'http://127.0.0.1:8000']\n"
           "trusted_proxy = '::1'\n";
    const settings::Server read = settings::load(file).server;
    EXPECT_THAT(read.web_origins,
                ::testing::ElementsAre("https://static.example.org", "http://127.0.0.1:8000"));
    EXPECT_EQ(read.trusted_proxy, "::1");
    EXPECT_THAT(settings::defaults().server.web_origins, ::testing::IsEmpty());
    EXPECT_EQ(settings::defaults().server.trusted_proxy, "");
    for (const char* const bad :
         {"web_origins = ['https://example.org/play/']", "web_origins = ['example.org']",
          "web_origins = ['ftp://example.org']", "web_origins = ['https://']",
          "web_origins = ['https://a.example, https://b.example']", "trusted_proxy = 'proxy.example'",
          "trusted_proxy = '127.0.0.1:80'"}) {
        std::ofstream(file) << "[server]\n" << bad << "\n";
        EXPECT_THROW(settings::load(file), settings::Error) << bad;
    }
}

TEST(ClientAddress, IsThePeersUnlessTheTrustedProxyForwardedIt) {
    struct Case {
        std::string peer;
        std::string forwarded;
        std::string proxy;
        std::string client;
    };
    const std::vector<Case> cases = {
        {"203.0.113.7", "198.51.100.1", "", "203.0.113.7"},
        {"203.0.113.7", "198.51.100.1", "127.0.0.1", "203.0.113.7"},
        {"127.0.0.1", "198.51.100.1", "127.0.0.1", "198.51.100.1"},
        {"127.0.0.1", "10.1.2.3, 198.51.100.1", "127.0.0.1", "198.51.100.1"},
        {"127.0.0.1", "198.51.100.1,10.1.2.3", "127.0.0.1", "10.1.2.3"},
        {"127.0.0.1", "  198.51.100.1\t", "127.0.0.1", "198.51.100.1"},
        {"127.0.0.1", "2001:db8::1", "127.0.0.1", "2001:db8::1"},
        {"127.0.0.1", "::ffff:198.51.100.1", "127.0.0.1", "198.51.100.1"},
        {"127.0.0.1", "", "127.0.0.1", "127.0.0.1"},
        {"127.0.0.1", "198.51.100.1, unknown", "127.0.0.1", "127.0.0.1"},
        {"127.0.0.1", "198.51.100.1:4711", "127.0.0.1", "127.0.0.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(client_address(c.peer, c.forwarded, c.proxy), c.client) << c.peer << " " << c.forwarded;
    }
}

// One subscriber may send from any address of its /64, so the accounts of an address are counted by that.
TEST(NetworkOf, AnIPv6AddressIsItsSlash64AndAnIPv4OneItself) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"", ""},
    };
    for (const auto& [address, network] : cases) EXPECT_EQ(network_of(address), network) << address;
}

// Behind the trusted proxy, a machine of one /64 that opens its accounts from ever new addresses.
TEST(AccountsOfAnAddress, AreCountedForItsWholeSlash64) {
    const ScratchFolder folder;
    const ScratchDatabase database;
    const Options options{
        .data_dir = folder.path(), .settings = settings::defaults(), .database = database.parameters()};
    Service service{options, open_stores(options)};
    const Listener listener{service, "127.0.0.1", 0, {.trusted_proxy = "127.0.0.1"}};
    const auto opens = [&](const std::string& address) {
        httplib::Client client = client_for(listener.url());
        auto response = client.Post("/qor_base.php", {{"X-Forwarded-For", address}},
                                    body_of(Player().load_request()), "application/x-www-form-urlencoded");
        return response ? Form::decode(response->body)["err"] : "no reply";
    };
    const int limit = settings::defaults().server.accounts_per_address_an_hour;
    for (int i = 1; i <= limit; ++i) ASSERT_EQ(opens(base::cat("2001:db8:1:2::", i)), "0") << i;
    EXPECT_EQ(opens("2001:db8:1:2:ffff:ffff:ffff:ffff"), "3");
    EXPECT_EQ(opens("2001:db8:1:3::1"), "0");
}

}  // namespace
}  // namespace server::testing
