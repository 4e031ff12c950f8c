// Measures the game server over loopback HTTP, with a small database and with a large one.
//   bench_server [RESULTS] [CLUSTER]
// RESULTS is 1000000 unless given; there is one account to ten results. With CLUSTER, a file that holds
// the connection parameters of a PostgreSQL role that may create databases, it measures 1, 2 and 4 server
// processes on a database there, beside the SQLite server.
//   bench_server fill RESULTS DIR [CLUSTER]
//   bench_server measure DIR [SERVER...]
// The same in two steps, so that several builds of the server can be measured in one run on one large
// database: `fill` keeps what it filled in DIR (and in a database of the cluster that DIR/database names),
// and `measure` measures each server program in turn on it, the one beside this program unless named.
// A later build may bring the schema up to date, which an earlier one then refuses: name the older first.
#include <fmt/core.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/list.h"
#include "base/number.h"
#include "server/builtin.h"
#include "server/grades.h"
#include "server/migrate.h"
#include "server/over_http.h"
#include "server/scratch_database.h"
#include "server/scratch_folder.h"
#include "server/store/store.h"

namespace {

using namespace server;
using namespace server::testing;
using Clock = std::chrono::steady_clock;

constexpr int results_per_account = 10;
constexpr int small_size = 1000;
constexpr int rounds = 1000;
constexpr std::array client_counts = {4, 16, 64};
constexpr std::chrono::seconds flood_time(4);

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string device_of(int user) {
    return fmt::format("bench{:09}", user);
}

// Most runs score little and a few a lot. Every diary has its full twenty records.
Ending random_ending(std::mt19937& random) {
    static const std::string diary = base::repeat("a#bat_ba#d#12#t#14#h#17640#g#2#e#31#b#44 ", 20);
    const int total =
        static_cast<int>(std::min(std::exponential_distribution(1 / 12'000.0)(random), 200'000.0));
    const bool escaped = total > 40'000;
    return {.total = total,
            .heroine = static_cast<int>(random() % (total / 2 + 1)),
            .speed = escaped ? static_cast<int>(random() % (total / 3)) : 0,
            .end_code = escaped ? "1100001" : "1800000",
            .days = 1 + total / 800,
            .diary = diary,
            .left_behind = escaped ? "" : "44 126"};
}

void add_account_with_results(Store& store, int user, std::mt19937& random) {
    store.save(store.add_account(device_of(user)));
    for (int i = 0; i < results_per_account; ++i) {
        const Ending end = random_ending(random);
        store.add_result({
            .run = store.add_run({.user = user, .family_name = "浜野", .given_name = "なぎさ", .club = 1}),
            .user = user,
            .period = 1,
            .date = 20260301,
            .end_code = end.end_code,
            .scores = {end.total, end.total - end.heroine - end.speed, end.heroine, end.speed},
            .days = end.days,
            .title = 1,
            .left_behind = {end.left_behind.empty() ? 0 : 44},
            .diary = end.diary,
        });
    }
    store.save(standing_of(user, 1, store.finishes_of(user)));
}

void fill(const std::string& folder, const std::string& postgres, int accounts) {
    constexpr int batch = 5000;
    Store store(folder, postgres);
    std::mt19937 random(1);
    for (int first = 1; first <= accounts; first += batch) {
        store.transaction([&] {
            for (int user = first; user < first + batch && user <= accounts; ++user) {
                add_account_with_results(store, user, random);
            }
        });
    }
}

Player random_player(const std::vector<std::string>& urls, int accounts, std::mt19937& random) {
    const int user = 1 + static_cast<int>(random() % accounts);
    Player player = player_at(urls[random() % urls.size()]);
    player.user = std::to_string(user);
    player.device = device_of(user);
    return player;
}

std::string post_checked(const Player& player, const protocol::Request& request) {
    std::string reply = player.post(request);
    if (reply.find("err=0") == std::string::npos) throw std::runtime_error("refused: " + reply.substr(0, 80));
    return reply;
}

struct Timings {
    std::vector<double> milliseconds;
    std::size_t reply_size = 0;

    std::string time(const Player& player, const protocol::Request& request) {
        const Clock::time_point start = Clock::now();
        std::string reply = post_checked(player, request);
        milliseconds.push_back(milliseconds_since(start));
        reply_size = reply.size();
        return reply;
    }

    void print(std::string_view name) {
        std::ranges::sort(milliseconds);
        const auto at = [&](std::size_t percent) {
            return milliseconds[milliseconds.size() * percent / 100];
        };
        fmt::print("  {:5}  median {:5.2f} ms  p99 {:5.2f} ms  reply {} KB\n", name, at(50), at(99),
                   reply_size / 1024);
    }
};

// Whole runs, one after another and each request to any of the processes, so that the results keep
// changing the rankings.
void measure_latency(const std::vector<std::string>& urls, int accounts) {
    std::mt19937 random(2);
    Timings load, init, write;
    for (int round = 0; round < rounds; ++round) {
        Player player = random_player(urls, accounts, random);
        load.time(player, player.load_request());
        player.run =
            Form::decode(init.time(player, player.init_request({.rival_mode = round % 2 == 0})))["magic_no"];
        write.time(player, player.write_request(random_ending(random)));
    }
    load.print("load");
    init.print("init");
    write.print("write");
}

double processor_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Also prints how many cores the clients kept busy, to show when they, rather than the server, are the limit.
void measure_throughput(const std::vector<std::string>& urls, int accounts, int clients) {
    const double used_before = processor_seconds();
    std::atomic<int> answered = 0;
    const Clock::time_point end = Clock::now() + flood_time;
    std::vector<std::jthread> threads;
    for (int client = 0; client < clients; ++client) {
        threads.emplace_back([&, client] {
            for (std::mt19937 random(10 + client); Clock::now() < end; ++answered) {
                const Player player = random_player(urls, accounts, random);
                post_checked(player, player.load_request());
            }
        });
    }
    threads.clear();
    const double cores = (processor_seconds() - used_before) / static_cast<double>(flood_time.count());
    fmt::print("  {} loads a second from {} clients, which kept {:.1f} cores busy\n",
               answered / flood_time.count(), clients, cores);
}

// The server processes, all on one database.
void measure_on(const std::vector<std::string>& arguments, int processes, int accounts,
                const std::string& program = {}) {
    std::vector<std::unique_ptr<ServerProcess>> servers;
    std::vector<std::string> urls;
    for (int i = 0; i < processes; ++i) {
        servers.push_back(std::make_unique<ServerProcess>(arguments, false, program));
        urls.push_back(servers.back()->read_url());
        if (urls.back().empty()) throw std::runtime_error("a server did not start");
    }
    measure_latency(urls, accounts);
    for (const int clients : client_counts) measure_throughput(urls, accounts, clients);
}

void measure_with(int results, const char* cluster) {
    const int accounts = results / results_per_account;
    const ScratchFolder folder;
    const Clock::time_point start = Clock::now();
    fill(folder.path(), "", accounts);
    fmt::print("{} accounts, {} results; SQLite, filled in {:.0f} s\n", accounts, results,
               milliseconds_since(start) / 1000);
    measure_on({"--listen", "127.0.0.1:0", "--data-dir", folder.path()}, 1, accounts);
    if (!cluster) return;

    // Filled as an operator would: by moving the SQLite server's data.
    const ScratchDatabase database(cluster);
    const Clock::time_point moving = Clock::now();
    migrate(folder.path(), database.parameters());
    fmt::print("PostgreSQL, migrated in {:.1f} s\n", milliseconds_since(moving) / 1000);
    std::vector<std::string> arguments = {"--listen", "127.0.0.1:0", "--data-dir", folder.path()};
    base::append(arguments, database.arguments());
    for (const int processes : {1, 2, 4}) {
        fmt::print("PostgreSQL, {} server process{}\n", processes, processes == 1 ? "" : "es");
        measure_on(arguments, processes, accounts);
    }
}

std::string text_of(const std::string& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string line = text.str();
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

void fill_to_keep(int results, const std::string& dir, const char* cluster) {
    const int accounts = results / results_per_account;
    const std::string folder = dir + "/sqlite";
    std::filesystem::create_directories(folder);
    if (Store::exists_in(folder)) throw std::runtime_error(folder + " is filled already");
    Clock::time_point start = Clock::now();
    fill(folder, "", accounts);
    std::ofstream(dir + "/accounts") << accounts << "\n";
    fmt::print("{} accounts, {} results; SQLite, filled in {:.0f} s\n", accounts, results,
               milliseconds_since(start) / 1000);
    if (!cluster) return;
    const std::string parameters = text_of(cluster);
    const std::string name = fmt::format("bench_{}_{}", results, getpid());
    postgres::Connection(parameters).run_script("CREATE DATABASE " + name);
    const std::string database = dir + "/database";
    {
        std::ofstream file(database);
        std::filesystem::permissions(
            database, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        file << parameters << " dbname=" << name << "\n";
    }
    start = Clock::now();
    migrate(folder, text_of(database));
    fmt::print("PostgreSQL, migrated in {:.1f} s\n", milliseconds_since(start) / 1000);
}

void measure_kept(const std::string& dir, const std::vector<std::string>& programs) {
    const int accounts = base::parse_int(text_of(dir + "/accounts")).value_or(0);
    if (accounts == 0) throw std::runtime_error("nothing filled in " + dir);
    const std::string folder = dir + "/sqlite";
    const bool has_postgres = std::filesystem::exists(dir + "/database");
    for (const std::string& program : programs) {
        fmt::print("{}: SQLite, {} accounts\n", program.empty() ? "shiokaze-server" : program, accounts);
        measure_on({"--listen", "127.0.0.1:0", "--data-dir", folder}, 1, accounts, program);
        if (!has_postgres) continue;
        for (const int processes : {1, 2, 4}) {
            fmt::print("PostgreSQL, {} server process{}\n", processes, processes == 1 ? "" : "es");
            measure_on({"--listen", "127.0.0.1:0", "--data-dir", folder, "--database", dir + "/database"},
                       processes, accounts, program);
        }
    }
}

// Must come first: a process compiles the content only once.
void measure_start() {
    const ScratchFolder folder;
    const Clock::time_point start = Clock::now();
    const Builtin builtin({folder.path(), settings::defaults()});
    const double ready = milliseconds_since(start);
    const Player player = player_at(builtin.url());
    post_checked(player, player.load_request());
    fmt::print("built-in server, new database: ready in {:.1f} ms, first load answered at {:.1f} ms\n", ready,
               milliseconds_since(start));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (!arguments.empty() && arguments[0] == "fill") {
            if (arguments.size() < 3)
                throw std::runtime_error("usage: bench_server fill RESULTS DIR [CLUSTER]");
            fill_to_keep(base::parse_int(arguments[1]).value_or(0), arguments[2],
                         arguments.size() > 3 ? arguments[3].c_str() : nullptr);
            return 0;
        }
        if (!arguments.empty() && arguments[0] == "measure") {
            if (arguments.size() < 2) throw std::runtime_error("usage: bench_server measure DIR [SERVER...]");
            std::vector<std::string> programs(arguments.begin() + 2, arguments.end());
            if (programs.empty()) programs.emplace_back();
            measure_kept(arguments[1], programs);
            return 0;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    const int results = argc > 1 ? base::parse_int(argv[1]).value_or(0) : 1'000'000;
    const char* const cluster = argc > 2 ? argv[2] : nullptr;
    try {
        if (results < small_size) throw std::runtime_error("usage: bench_server [RESULTS, 1000 or more]");
        measure_start();
        measure_with(small_size, cluster);
        if (results > small_size) measure_with(results, cluster);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
