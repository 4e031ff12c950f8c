#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/list.h"
#include "server/host/builtin.h"
#include "server/store/store.h"
#include "tests/server/over_http.h"
#include "tests/server/scratch_database.h"
#include "tests/server/scratch_folder.h"

namespace server::testing {
namespace {

constexpr const char* form_type = "application/x-www-form-urlencoded";

TEST(BuiltinServer, IsRepeatableBySeedAndUnguessableWithout) {
    const auto session = [](std::optional<std::uint64_t> seed) {
        const ScratchFolder folder;
        const Builtin server({folder.path(), settings::defaults(), [] { return 1'800'000'000; }, seed});
        Player player = player_at(server.url());
        EXPECT_TRUE(player.load().succeeded());
        const std::string start = player.init({.given = ""}).encode();
        EXPECT_EQ(player.write()["my_rank"], "1");
        return player.device + start;
    };
    EXPECT_EQ(session(7), session(7));
    EXPECT_NE(session(std::nullopt), session(std::nullopt));
}

TEST(BuiltinServer, TakesALargeReportButNoLargerBody) {
    const ScratchFolder folder;
    const Builtin server({folder.path(), settings::defaults()});
    Player player = player_at(server.url());
    player.load();
    EXPECT_EQ(player.report(base::repeat("道具:,\n", 7'000))["OK_flag"], "1");

    const std::string huge = "dat=" + std::string(1024 * 1024, 'A');
    httplib::Client client = client_for(server.url());
    EXPECT_EQ(client.Post("/qor_check_dat.php", huge, form_type)->status, 413);
    // The game never compresses what it sends, and a small body could inflate to any size.
    client.set_compress(true);
    EXPECT_EQ(client.Post("/qor_check_dat.php", huge, form_type)->status, 415);
    EXPECT_EQ(client.Post("/qor_check_dat.php", "dat=1", form_type)->status, 415);
    EXPECT_EQ(client.Get("/qor_base.php")->status, 404);
    EXPECT_EQ(client.Get("/server.db")->status, 404);
}

TEST(BuiltinServer, CopiesItsLogIntoTheDatabaseFile) {
    const ScratchFolder folder;
    const Builtin server({folder.path(), settings::defaults()});
    const std::string file = Store::file_in(folder.path());
    const std::uintmax_t created = std::filesystem::file_size(file);
    Player player = player_at(server.url());
    player.load();
    player.play();
    // The commits leave that to a thread of its own, which the first of them wakes.
    for (int wait = 0; wait < 200 && std::filesystem::file_size(file) == created; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(std::filesystem::file_size(file), created);
}

// Its arguments, with those of the test's database.
std::vector<std::string> with_database(const ScratchDatabase& database, std::vector<std::string> arguments) {
    base::append(arguments, database.arguments());
    return arguments;
}

TEST(ServerProgram, ServesItsOperatorAndStopsCleanly) {
    const ScratchFolder folder;
    const ScratchDatabase database;
    const std::string data = folder.path() + "/new";
    ServerProcess server(with_database(database, {"--listen", "127.0.0.1:0", "--data-dir", data}));
    const std::string url = server.read_url();
    ASSERT_THAT(url, ::testing::MatchesRegex("http://127.0.0.1:[0-9]+/"));
    Player player = player_at(url);
    player.load();
    player.mail("こんにちは");

    // The settings may name the database in place of the command line.
    std::vector<std::string> inbox = {"inbox", "--data-dir", data};
    if (database.is_postgres()) {
        std::ofstream(folder.path() + "/settings.toml")
            << "[server]\ndatabase = \"" << database.file() << "\"\n";
        base::append(inbox, std::vector<std::string>{"--settings", folder.path() + "/settings.toml"});
    }
    EXPECT_THAT(ServerProcess(inbox).read_line(), ::testing::EndsWith("user 1  こんにちは"));
    EXPECT_EQ(ServerProcess(
                  with_database(database, {"--data-dir", data, "answer", "1", "ようこそ", "--points", "30"}))
                  .wait(),
              0);
    EXPECT_EQ(player.load()["res"], "ようこそ,");

    const std::string taken = url.substr(7, url.size() - 8);
    EXPECT_EQ(ServerProcess({"--listen", taken, "--data-dir", folder.path()}).wait(), 1);
    EXPECT_EQ(server.stop(SIGTERM), 0);
}

// The database's password is in the connection file alone: one that others may read is refused, and
// whatever fails, the server's one line of error never repeats it.
TEST(ServerProgram, KeepsTheDatabasePasswordToItself) {
    using std::filesystem::perms;
    const ScratchFolder folder;
    const ScratchDatabase cluster;
    const std::string file = folder.path() + "/database";
    const std::string secret = "Secret0fTheDatabase";
    struct Case {
        std::string parameters;
        perms mode;
        std::string error;
    };
    std::vector<Case> cases = {
        {"host=127.0.0.1 port=1 password=" + secret, perms::owner_read | perms::others_read,
         "only its owner may read it: chmod 600 " + file},
        {"host=127.0.0.1 port=1 password " + secret, perms::owner_read, "neither keyword=value pairs"},
        {"postgresql://shiokaze:" + secret + "@[127.0.0.1/shiokaze", perms::owner_read,
         "neither keyword=value pairs"},
        {"host=127.0.0.1 port=1 password=" + secret, perms::owner_read, "Connection refused"},
    };
    if (cluster.is_postgres()) {
        // Of a parameter given twice, the last holds.
        cases.push_back({cluster.parameters() + " password=" + secret, perms::owner_read,
                         "password authentication failed"});
    }
    for (const Case& failing : cases) {
        std::ofstream(file) << failing.parameters << "\n";
        std::filesystem::permissions(file, failing.mode);
        ServerProcess server({"--listen", "127.0.0.1:0", "--data-dir", folder.path(), "--database", file},
                             true);
        const std::string line = server.read_line();
        EXPECT_EQ(server.wait(), 1) << line;
        EXPECT_THAT(line, ::testing::HasSubstr(failing.error));
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(secret)));
    }
    // A folder named in its place is not taken for a file that others may read.
    ServerProcess server({"--listen", "127.0.0.1:0", "--database", folder.path()}, true);
    EXPECT_EQ(server.read_line(), base::cat("shiokaze-server: ", folder.path(), " is a folder, not a file"));
    EXPECT_EQ(server.wait(), 1);
}

// A page from elsewhere, such as a copy of the web build on a static host that names this server, posts
// with its bearer in a header, which the browser first asks the server to allow. The game server allows the
// origins that its settings name and its own pages; the desktop's built-in server, which only its own game
// asks, allows none. A page of any other origin is refused before the request is carried out, for a post
// without a bearer goes without asking first.
TEST(ServerProgram, LetsOnlyPagesOfTheOriginsItNamesPostToTheGame) {
    const ScratchFolder folder;
    const ScratchDatabase database;
    const std::string settings = folder.path() + "/settings.toml";
    std::ofstream(settings) << "[server]\nweb_origins = [\"https://Elsewhere.example/\"]\n";
    ServerProcess program(with_database(database, {"--listen", "127.0.0.1:0", "--data-dir",
                                                   folder.path() + "/data", "--settings", settings}));
    const std::string program_url = program.read_url();
    const std::string own = program_url.substr(0, program_url.size() - 1);
    const ScratchFolder builtin_folder;
    const Builtin builtin({builtin_folder.path(), settings::defaults()});
    const std::string builtin_own = builtin.url().substr(0, builtin.url().size() - 1);
    const auto asking = [](const std::string& origin) {
        return httplib::Headers{{"Origin", origin},
                                {"Access-Control-Request-Method", "POST"},
                                {"Access-Control-Request-Headers", "authorization,content-type"}};
    };
    const std::string load = body_of(Player().load_request());
    struct Case {
        std::string url;
        std::string origin;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {program_url, "https://elsewhere.example", true},
        {program_url, own, true},
        {program_url, "https://elsewhere.example:8443", false},
        {program_url, "http://elsewhere.example", false},
        {program_url, "https://evil.example", false},
        {program_url, "null", false},
        {builtin.url(), "https://elsewhere.example", false},
        {builtin.url(), builtin_own, false},
    };
    for (const Case& c : cases) {
        const std::string what = c.origin + " at " + c.url;
        httplib::Client client = client_for(c.url);
        const auto asked = client.Options("/qor_base.php", asking(c.origin));
        ASSERT_TRUE(asked) << what;
        EXPECT_EQ(asked->status, c.allowed ? 204 : 403) << what;
        EXPECT_EQ(asked->get_header_value("Access-Control-Allow-Origin"), c.allowed ? c.origin : "") << what;
        EXPECT_EQ(asked->get_header_value("Vary"), "Origin") << what;
        if (c.allowed) {
            EXPECT_THAT(asked->get_header_value("Access-Control-Allow-Methods"),
                        ::testing::HasSubstr("POST"));
            EXPECT_THAT(
                asked->get_header_value("Access-Control-Allow-Headers"),
                ::testing::AllOf(::testing::HasSubstr("Authorization"), ::testing::HasSubstr("Content-Type"),
                                 ::testing::HasSubstr("X-Shiokaze-Unpacks")));
        }
        const auto posted = client.Post("/qor_base.php", {{"Origin", c.origin}}, load, form_type);
        ASSERT_TRUE(posted) << what;
        EXPECT_EQ(posted->status, c.allowed ? 200 : 403) << what;
        EXPECT_EQ(posted->body.find("usr_id=") != std::string::npos, c.allowed) << what;
        EXPECT_EQ(posted->get_header_value("Access-Control-Allow-Origin"), c.allowed ? c.origin : "") << what;
        // Only the game's scripts.
        EXPECT_EQ(client.Options("/server.db", asking(c.origin))->status, 404) << what;
    }
    // The game's own clients send no origin.
    const auto plain = client_for(program_url).Post("/qor_base.php", load, form_type);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 200);
    EXPECT_FALSE(plain->has_header("Access-Control-Allow-Origin"));
}

TEST(ServerProgram, LosesNoAcknowledgedResultWhenKilled) {
    const ScratchFolder folder;
    const ScratchDatabase database;
    ServerProcess server(with_database(database, {"--listen", "127.0.0.1:0", "--data-dir", folder.path()}));
    const std::string url = server.read_url();
    signal(SIGPIPE, SIG_IGN);

    std::array<std::vector<int>, 4> acknowledged;
    std::atomic<int> count = 0;
    std::atomic<bool> failed = false;
    std::vector<std::thread> players;
    for (std::vector<int>& runs : acknowledged) {
        players.emplace_back([&] {
            Player player = player_at(url);
            for (player.load(); player.play().succeeded(); ++count) runs.push_back(std::stoi(player.run));
            failed = true;
        });
    }
    while (count < 60 && !failed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.stop(SIGKILL);
    for (std::thread& player : players) player.join();

    EXPECT_GE(count, 60);
    Store store(folder.path(), database.parameters());
    for (const std::vector<int>& runs : acknowledged) {
        for (const int run : runs) EXPECT_TRUE(store.find_result(run)) << run;
    }
}

}  // namespace
}  // namespace server::testing
