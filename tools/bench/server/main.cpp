// Measures the game server over loopback HTTP, with a small database and with a large one.
//   bench_server [RESULTS] [CLUSTER]
// RESULTS is 1000000 unless given; there is one account to ten results. With CLUSTER, a file that holds
// the connection parameters of a PostgreSQL role that may create databases, it measures 1, 2 and 4 server
// processes on a database there, beside the SQLite server.
//   bench_server fill RESULTS DIR [CLUSTER]
//   bench_server copy DIR COPY
//   bench_server measure [--seconds=N] [--cores=N] [--slow=N] DIR [SERVER...] [DIR SERVER...]
//   bench_server replies [CLUSTER]
// The same in steps, so that several builds of the server can be measured side by side on one large
// database: `fill` keeps what it filled in DIR (and in a database of the cluster that DIR/database names),
// `copy` copies both, and `measure` measures each server program on the folder named before it (the one
// beside this program unless named), all of them with SQLite, then with one PostgreSQL process, and so on.
// A later build may bring the schema up to date, which an earlier one then refuses: give each its own copy.
//
// The floods of `load` go on for four seconds unless --seconds says, and print how many cores the clients,
// the servers and the database's processes kept busy, and the machine's idle time, to show what the limit
// is. The clients cost about what real ones would (client.h). With --cores=N, `measure` measures each
// configuration a second time with each server process on N cores of its own, as if on a machine of its
// own, and the database's processes and the clients on the cores that are left (cores.h). With --slow=N,
// each flood is measured again while N connections that never finish a request are held open (slow.h).
// `replies` prints how large the replies grow with every ranked row's diary as long as the server takes
// (replies.h).
#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "tools/bench/server/client.h"
#include "tools/bench/server/cores.h"
#include "tools/bench/server/replies.h"
#include "tools/bench/server/slow.h"

#include "base/list.h"
#include "base/number.h"
#include "server/grades.h"
#include "server/host/builtin.h"
#include "server/host/listener.h"
#include "server/host/migrate.h"
#include "server/store/store.h"
#include "tests/server/over_http.h"
#include "tests/server/scratch_database.h"
#include "tests/server/scratch_folder.h"

namespace {

using namespace server;
using namespace server::testing;
using Clock = std::chrono::steady_clock;

constexpr int results_per_account = 10;
constexpr int small_size = 1000;
constexpr int rounds = 1000;
struct Flood {
    int clients;
    bool takes_gzip;
};

// From as many clients as the servers have workers, a quarter of them and twice as many; without gzip too.
constexpr std::array floods = {Flood{16, true}, Flood{64, true}, Flood{128, true}, Flood{64, false}};
std::chrono::seconds flood_time(4);  // NOLINT: set once, from the command line
int slow_count = 0;                  // NOLINT: set once, from the command line

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string device_of(int user) {
    return fmt::format("bench{:09}", user);
}

// Most runs score little and a few a lot. Every diary has its full twenty records.
Ending random_ending(std::mt19937& random) {
    // Records are joined by a blank, with none after the last, as the game writes them.
    static const std::string diary =
        base::join(std::vector<std::string>(20, "a#bat_ba#d#12#t#14#h#17640#g#2#e#31#b#44"), " ");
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

Player random_player(int accounts, std::mt19937& random) {
    const int user = 1 + static_cast<int>(random() % accounts);
    Player player;
    player.user = std::to_string(user);
    player.device = device_of(user);
    return player;
}

server::Post post_of(const protocol::Request& request, const std::string& body, const std::string& device) {
    return {protocol::script_name(request.verb), body,
            protocol::needs_bearer(request.verb) ? std::string_view(device) : std::string_view()};
}

struct Timings {
    std::vector<double> milliseconds;
    std::size_t reply_size = 0;
    std::size_t sent_size = 0;  // compressed, when it was

    std::string time(bench::Client& client, const Player& player, const protocol::Request& request) {
        const std::string body = body_of(request);
        const Clock::time_point start = Clock::now();
        const std::string_view sent = client.post(post_of(request, body, player.device));
        // Until the last byte has come: inflating it is the client's time.
        milliseconds.push_back(milliseconds_since(start));
        std::string reply = client.was_compressed() ? bench::inflated(sent) : std::string(sent);
        reply_size = reply.size();
        sent_size = client.body_size();
        return reply;
    }

    void print(std::string_view name) {
        std::ranges::sort(milliseconds);
        const auto at = [&](std::size_t percent) {
            return milliseconds[milliseconds.size() * percent / 100];
        };
        fmt::print("  {:5}  median {:5.2f} ms  p99 {:5.2f} ms  reply {} KB, {} KB as sent\n", name, at(50),
                   at(99), reply_size / 1024, sent_size / 1024);
    }
};

// Whole runs, one after another and each request to any of the processes, so that the results keep
// changing the rankings. Each reply is inflated whole and checked, as the game's clients take gzip.
void measure_latency(const std::vector<std::string>& urls, int accounts) {
    std::mt19937 random(2);
    std::vector<bench::Client> clients;
    for (const std::string& url : urls) clients.emplace_back(url, true);
    Timings load, init, write;
    for (int round = 0; round < rounds; ++round) {
        Player player = random_player(accounts, random);
        const auto client = [&]() -> bench::Client& { return clients[random() % clients.size()]; };
        load.time(client(), player, player.load_request());
        player.run = Form::decode(
            init.time(client(), player, player.init_request({.rival_mode = round % 2 == 0})))["magic_no"];
        write.time(client(), player, player.write_request(random_ending(random)));
    }
    load.print("load");
    init.print("init");
    write.print("write");
}

// The processor time of some processes, read from /proc, in seconds: user and system apart.
struct Usage {
    double user = 0;
    double system = 0;

    Usage operator-(const Usage& other) const { return {user - other.user, system - other.system}; }
};

// Nothing for one that has ended.
std::optional<Usage> usage_of(pid_t pid) {
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (text.rfind(')') == std::string::npos) return std::nullopt;
    // The name, in parentheses, may hold spaces; then come the state and eleven fields before these two.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) rest >> field;
    double user = 0;
    double system = 0;
    rest >> user >> system;
    const auto ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return Usage{user / ticks, system / ticks};
}

// The machine's cores and the share of their time that was idle, from /proc/stat.
struct MachineTime {
    double idle = 0;
    double all = 0;
};

MachineTime machine_time() {
    std::ifstream file("/proc/stat");
    std::string cpu;
    file >> cpu;
    MachineTime time;
    for (int field = 0; field < 8; ++field) {
        double value = 0;
        file >> value;
        time.all += value;
        if (field == 3 || field == 4) time.idle += value;  // idle and waiting for the disk
    }
    return time;
}

// What a flood measures its time against: this program, the servers and the database's processes.
class Accounts {
public:
    Accounts(std::vector<pid_t> servers, std::string database)
        : servers_(std::move(servers)), database_(std::move(database)) {}

    void start() {
        self_ = *usage_of(getpid());
        servers_at_ = sum(servers_);
        database_at_ = database_.empty() ? Usage{} : sum(database_pids());
        machine_at_ = machine_time();
        started_ = Clock::now();
    }

    // The cores that each kept busy, of user and system time, and the processor time of one load.
    void print(int answered) {
        const double seconds = milliseconds_since(started_) / 1000;
        const MachineTime machine = machine_time();
        std::string per_load;
        const auto cores = [&](std::string_view who, const Usage& used) {
            const double busy = used.user + used.system;
            per_load += fmt::format("{}{} {:.2f}", per_load.empty() ? "" : ", ", who, busy * 1000 / answered);
            return fmt::format("{} {:.1f} ({:.1f} system)", who, busy / seconds, used.system / seconds);
        };
        std::string line = fmt::format("    cores: {}, {}", cores("clients", *usage_of(getpid()) - self_),
                                       cores("servers", sum(servers_) - servers_at_));
        // A connection that opened during the flood has all of its time in it.
        if (!database_.empty()) line += ", " + cores("database", sum(database_pids()) - database_at_);
        fmt::print("{}; the machine {:.0f}% idle\n    milliseconds of a processor a load: {}\n", line,
                   100 * (machine.idle - machine_at_.idle) / (machine.all - machine_at_.all), per_load);
    }

private:
    // A process that has ended counts with what it had used when last seen.
    Usage sum(const std::vector<pid_t>& pids) {
        Usage total;
        for (const pid_t pid : pids) {
            if (const std::optional<Usage> used = usage_of(pid)) last_seen_[pid] = *used;
            total.user += last_seen_[pid].user;
            total.system += last_seen_[pid].system;
        }
        return total;
    }

    std::vector<pid_t> database_pids() {
        std::vector<pid_t> pids;
        for (const base::SqlRow& row :
             postgres::Connection(database_).run("SELECT pid FROM pg_stat_activity")) {
            if (row["pid"].as_int() != 0) pids.push_back(row["pid"].as_int());
        }
        // Those that were there at the start, and any that came since.
        for (const pid_t pid : database_seen_) {
            if (std::ranges::find(pids, pid) == pids.end()) pids.push_back(pid);
        }
        database_seen_ = pids;
        return pids;
    }

    std::vector<pid_t> servers_;
    std::string database_;
    std::vector<pid_t> database_seen_;
    std::map<pid_t, Usage> last_seen_;
    Usage self_, servers_at_, database_at_;
    MachineTime machine_at_;
    Clock::time_point started_;
};

void measure_throughput(const std::vector<std::string>& urls, int accounts, Flood flood,
                        Accounts& accounts_of, int slow = 0) {
    std::atomic<int> answered = 0;
    std::atomic<int> compressed = 0;
    std::atomic<std::int64_t> bytes = 0;
    std::mutex failing;
    std::string failure;  // of any client
    std::vector<std::vector<double>> times(static_cast<std::size_t>(flood.clients));
    const Clock::time_point end = Clock::now() + flood_time;
    std::optional<bench::SlowConnections> slow_connections;
    if (slow > 0) slow_connections.emplace(urls, slow, end);
    accounts_of.start();
    std::vector<std::jthread> threads;
    for (int client = 0; client < flood.clients; ++client) {
        threads.emplace_back([&, client] {
            try {
                std::vector<bench::Client> clients;
                for (const std::string& url : urls) clients.emplace_back(url, flood.takes_gzip);
                for (std::mt19937 random(10 + client); Clock::now() < end; ++answered) {
                    const Player player = random_player(accounts, random);
                    const protocol::Request request = player.load_request();
                    const std::string body = body_of(request);
                    bench::Client& to = clients[random() % clients.size()];
                    const Clock::time_point start = Clock::now();
                    bytes += static_cast<std::int64_t>(to.post(post_of(request, body, player.device)).size());
                    times[static_cast<std::size_t>(client)].push_back(milliseconds_since(start));
                    if (to.was_compressed()) ++compressed;
                }
            } catch (const std::exception& error) {
                const std::lock_guard lock(failing);
                failure = error.what();
            }
        });
    }
    threads.clear();
    const int reopened = slow_connections ? slow_connections->reopened() : 0;
    slow_connections.reset();
    if (!failure.empty()) throw std::runtime_error(failure);
    std::vector<double> all;
    for (const std::vector<double>& each : times) base::append(all, each);
    std::ranges::sort(all);
    const double seconds = static_cast<double>(flood_time.count());
    fmt::print("  {} loads a second from {} clients{}{}, {}{:.0f} MB a second, p99 {:.2f} ms\n",
               answered / flood_time.count(), flood.clients, flood.takes_gzip ? " that take gzip" : "",
               slow > 0 ? fmt::format(" beside {} slow connections ({} opened again)", slow, reopened) : "",
               compressed == 0          ? ""
               : compressed == answered ? "gzipped, "
                                        : "some gzipped, ",
               static_cast<double>(bytes) / seconds / 1e6, all.empty() ? 0.0 : all[all.size() * 99 / 100]);
    accounts_of.print(std::max(1, answered.load()));
}

constexpr int most_processes = 4;

// Where the processes of a measurement run: each server process on cores of its own, the same for any
// number of processes, and the database and the clients on the rest.
struct Placement {
    std::vector<bench::Cores> servers;  // for the most processes measured
    bench::Cores rest;

    std::string describe(int processes) const {
        std::vector<std::string> each;
        for (int i = 0; i < processes; ++i) each.push_back(bench::describe(servers.at(i)));
        return fmt::format("on {} core{} each ({}), the database and the clients on {}",
                           servers.front().size(), servers.front().size() == 1 ? "" : "s",
                           base::join(each, "; "), bench::describe(rest));
    }
};

Placement placement_of(int cores_each) {
    const bench::Cores usable = bench::usable_cores();
    const int reserved = cores_each * most_processes;
    if (cores_each < 1 || reserved >= base::count(usable)) {
        throw std::runtime_error(
            fmt::format("{} cores for each of {} server processes leave none of the {} "
                        "usable for the database and the clients",
                        cores_each, most_processes, usable.size()));
    }
    Placement placement;
    for (int i = 0; i < most_processes; ++i) {
        placement.servers.emplace_back(usable.begin() + i * cores_each,
                                       usable.begin() + (i + 1) * cores_each);
    }
    placement.rest.assign(usable.begin() + reserved, usable.end());
    return placement;
}

// The server processes, all on one database, on the cores that `placement` gives or on any.
void measure_on(const std::vector<std::string>& arguments, int processes, int accounts,
                const std::string& program = {}, const std::string& database = {},
                const Placement* placement = nullptr) {
    std::vector<std::unique_ptr<ServerProcess>> servers;
    std::vector<std::string> urls;
    std::vector<pid_t> pids;
    std::optional<bench::DatabaseOnCores> database_on;
    if (placement && !database.empty()) database_on.emplace(database, placement->rest);
    for (int i = 0; i < processes; ++i) {
        {
            // A process starts on the cores of the thread that starts it.
            std::optional<bench::OnCores> on;
            if (placement) on.emplace(placement->servers.at(i));
            servers.push_back(std::make_unique<ServerProcess>(arguments, false, program));
        }
        urls.push_back(servers.back()->read_url());
        pids.push_back(servers.back()->pid());
        if (urls.back().empty()) throw std::runtime_error("a server did not start");
    }
    // The clients' threads start from this one.
    std::optional<bench::OnCores> clients_on;
    if (placement) clients_on.emplace(placement->rest);
    measure_latency(urls, accounts);
    Accounts accounts_of(pids, database);
    for (const Flood flood : floods) {
        measure_throughput(urls, accounts, flood, accounts_of);
        if (slow_count > 0) measure_throughput(urls, accounts, flood, accounts_of, slow_count);
    }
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
        measure_on(arguments, processes, accounts, {}, database.parameters());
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

void copy_kept(const std::string& dir, const std::string& copy) {
    if (std::filesystem::exists(copy)) throw std::runtime_error(copy + " exists already");
    std::filesystem::create_directories(copy);
    std::filesystem::copy(dir + "/sqlite", copy + "/sqlite");
    std::filesystem::copy_file(dir + "/accounts", copy + "/accounts");
    if (!std::filesystem::exists(dir + "/database")) return;
    // The original's parameters with its name last, which holds over any before it.
    const std::string parameters = text_of(dir + "/database");
    const std::size_t name_at = parameters.rfind(" dbname=");
    const std::string original = parameters.substr(name_at + 8);
    const std::string name = fmt::format("{}_copy_{}", original, getpid());
    postgres::Connection(parameters.substr(0, name_at))
        .run_script(fmt::format("CREATE DATABASE {} TEMPLATE {}", name, original));
    std::ofstream file(copy + "/database");
    std::filesystem::permissions(copy + "/database",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    file << parameters.substr(0, name_at) << " dbname=" << name << "\n";
}

// Each program on the database filled in the folder named before it, side by side: the SQLite server of
// each, then one PostgreSQL process of each, and so on. With a placement, each of them also with its
// processes on the cores that it gives, right after the same on any cores.
void measure_kept(const std::vector<std::string>& arguments, const std::optional<Placement>& placement) {
    struct Measured {
        std::string program;
        std::string dir;
        int accounts = 0;
    };
    std::vector<Measured> measured;
    std::string dir;
    for (const std::string& argument : arguments) {
        if (std::filesystem::is_directory(argument)) {
            dir = argument;
            continue;
        }
        if (dir.empty()) throw std::runtime_error("no folder before " + argument);
        measured.push_back({argument, dir});
    }
    if (measured.empty() && !dir.empty()) measured.push_back({"", dir});
    for (Measured& each : measured) {
        each.accounts = base::parse_int(text_of(each.dir + "/accounts")).value_or(0);
        if (each.accounts == 0) throw std::runtime_error("nothing filled in " + each.dir);
    }
    const auto name_of = [](const Measured& each) {
        return each.program.empty() ? "shiokaze-server" : each.program;
    };
    std::vector<const Placement*> placements = {nullptr};
    if (placement) placements.push_back(&*placement);
    for (const int processes : {0, 1, 2, most_processes}) {
        for (const Measured& each : measured) {
            std::vector<std::string> arguments = {"--listen", "127.0.0.1:0", "--data-dir",
                                                  each.dir + "/sqlite"};
            const bool has_postgres = std::filesystem::exists(each.dir + "/database");
            if (processes > 0 && !has_postgres) continue;
            if (processes > 0) arguments.insert(arguments.end(), {"--database", each.dir + "/database"});
            for (const Placement* on : placements) {
                const std::string where = on ? ", " + on->describe(std::max(1, processes)) : "";
                if (processes == 0) {
                    fmt::print("{} on {}: SQLite, {} accounts{}\n", name_of(each), each.dir, each.accounts,
                               where);
                    measure_on(arguments, 1, each.accounts, each.program, {}, on);
                    continue;
                }
                fmt::print("{} on {}: PostgreSQL, {} server process{}{}\n", name_of(each), each.dir,
                           processes, processes == 1 ? "" : "es", where);
                measure_on(arguments, processes, each.accounts, each.program, text_of(each.dir + "/database"),
                           on);
            }
        }
    }
}

// Must come first: a process compiles the content only once.
void measure_start() {
    const ScratchFolder folder;
    const Clock::time_point start = Clock::now();
    const Builtin builtin({folder.path(), settings::defaults()});
    const double ready = milliseconds_since(start);
    bench::Client client(builtin.url(), true);
    const protocol::Request request = Player().load_request();
    client.post(post_of(request, body_of(request), ""));
    fmt::print("built-in server, new database: ready in {:.1f} ms, first load answered at {:.1f} ms\n", ready,
               milliseconds_since(start));
}

}  // namespace

int main(int argc, char** argv) {
    // A line at a time, so that a log of a long measurement shows it as it goes, with any error in its place.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    server::open_as_many_as_allowed();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (!arguments.empty() && arguments[0] == "fill") {
            if (arguments.size() < 3)
                throw std::runtime_error("usage: bench_server fill RESULTS DIR [CLUSTER]");
            fill_to_keep(base::parse_int(arguments[1]).value_or(0), arguments[2],
                         arguments.size() > 3 ? arguments[3].c_str() : nullptr);
            return 0;
        }
        if (!arguments.empty() && arguments[0] == "copy") {
            if (arguments.size() != 3) throw std::runtime_error("usage: bench_server copy DIR COPY");
            copy_kept(arguments[1], arguments[2]);
            return 0;
        }
        if (!arguments.empty() && arguments[0] == "flood") {
            // For watching the servers with other tools: a flood of so many seconds from so many clients
            // (that do not take gzip, with a minus) to servers already running on the database filled in
            // DIR, whose processes may be named to be accounted for; with --slow=N last, beside so many slow
            // connections.
            if (arguments.size() < 5)
                throw std::runtime_error(
                    "usage: bench_server flood SECONDS [-]CLIENTS DIR URL... [PID...] [--slow=N]");
            flood_time = std::chrono::seconds(base::parse_int(arguments[1]).value_or(4));
            const int clients = base::parse_int(arguments[2]).value_or(64);
            const int accounts = base::parse_int(text_of(arguments[3] + "/accounts")).value_or(0);
            std::vector<std::string> urls;
            std::vector<pid_t> pids;
            for (auto given = arguments.begin() + 4; given != arguments.end(); ++given) {
                if (given->starts_with("--slow=")) {
                    slow_count = base::parse_int(given->substr(7)).value_or(0);
                } else if (const std::optional<int> pid = base::parse_int(*given)) {
                    pids.push_back(*pid);
                } else {
                    urls.push_back(*given);
                }
            }
            const std::string database = arguments[3] + "/database";
            Accounts accounts_of(pids, std::filesystem::exists(database) ? text_of(database) : "");
            measure_throughput(urls, accounts, {std::abs(clients), clients > 0}, accounts_of, slow_count);
            return 0;
        }
        if (!arguments.empty() && arguments[0] == "replies") {
            bench::measure_replies(arguments.size() > 1 ? arguments[1].c_str() : nullptr);
            return 0;
        }
        if (!arguments.empty() && arguments[0] == "measure") {
            std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
            std::optional<Placement> placement;
            while (!rest.empty() && rest[0].starts_with("--")) {
                if (rest[0].starts_with("--seconds=")) {
                    flood_time = std::chrono::seconds(base::parse_int(rest[0].substr(10)).value_or(4));
                } else if (rest[0].starts_with("--slow=")) {
                    slow_count = base::parse_int(rest[0].substr(7)).value_or(0);
                } else if (rest[0].starts_with("--cores=")) {
                    placement = placement_of(base::parse_int(rest[0].substr(8)).value_or(0));
                } else {
                    break;
                }
                rest.erase(rest.begin());
            }
            if (rest.empty())
                throw std::runtime_error(
                    "usage: bench_server measure [--seconds=N] [--cores=N] [--slow=N] DIR [SERVER...] [DIR SERVER...]");
            measure_kept(rest, placement);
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
