// Several servers on one database, as processes on several machines would be.
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "base/list.h"
#include "postgres/connection.h"
#include "protocol/points.h"
#include "sqlite/connection.h"
#include "tests/server/earlier_schemas.h"
#include "tests/server/over_http.h"
#include "tests/server/server_test.h"

namespace server::testing {
namespace {

using namespace std::chrono_literals;

class Schema : public ServerTest {};

TEST_F(Schema, ANewerOneIsRefusedInALine) {
    service.reset();
    if (database.is_postgres()) {
        postgres::Connection(database.parameters()).run_script("UPDATE schema_version SET version = 7");
    } else {
        sqlite::Connection(Store::file_in(folder.path())).run_script("PRAGMA user_version = 5");
    }
    try {
        open_store();
        FAIL() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     database.is_postgres()
                         ? "the database's schema is version 7, newer than this server's 6: run a "
                           "newer server"
                         : "the database's schema is version 5, newer than this server's 4: run a "
                           "newer server");
    }
}

// A server's file from before runs remembered their girl: its runs read as knowing none, and new ones do;
// its accounts have kept no histories yet, and its girls have no day.
TEST_F(Schema, AnOlderSQLiteFileIsBroughtUpToDate) {
    if (database.is_postgres()) GTEST_SKIP() << "SQLite's own";
    Player player = new_player();
    player.init();
    service.reset();
    sqlite::Connection(Store::file_in(folder.path())).run_script(R"sql(
        CREATE TABLE older(
            id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER NOT NULL, family_name TEXT, given_name TEXT,
            club INTEGER, safety_mode INTEGER, version INTEGER, start_date INTEGER,
            start_hp INTEGER, start_st INTEGER, start_ag INTEGER, start_de INTEGER, start_co INTEGER,
            state INTEGER, rewarded INTEGER);
        INSERT INTO older SELECT id, user, family_name, given_name, club, safety_mode, version, start_date,
            start_hp, start_st, start_ag, start_de, start_co, state, rewarded FROM runs;
        DROP TABLE runs;
        ALTER TABLE older RENAME TO runs;
        CREATE TABLE older AS SELECT id, device_hash, points, scored_started, safety_started, best_score,
            best_score_period, fewest_days, longest_stay, escapes, total_score, hunts, scored_finished,
            safety_finished, login_day, login_streak, mail_day, mail_count, reward_day, reward_count,
            last_ended_run, newest_known_girl, stickers, starting_items, collection, report_day, report_count
            FROM accounts;
        DROP TABLE accounts;
        ALTER TABLE older RENAME TO accounts;
        CREATE TABLE older AS SELECT number, run, name, hp, st, ag, weapon, armour FROM girls;
        DROP TABLE girls;
        ALTER TABLE older RENAME TO girls;
        PRAGMA user_version = 2)sql");
    reopen();
    EXPECT_EQ(player.write()["err"], "0");
    player.init();
    Store store = open_store();
    EXPECT_EQ(store.find_run(1).value().story_girl, 0);
    EXPECT_NE(store.find_run(2).value().story_girl, 0);
}

class SharedDatabase : public ServerTest {
protected:
    void SetUp() override {
        if (!database.is_postgres()) GTEST_SKIP() << "only PostgreSQL is shared";
        const Options options{folder.path(), settings, [this] { return now; }, 2, database.parameters()};
        second.emplace(options, open_stores(options));
    }

    // The same player, through the second server.
    Player through_second(Player player) {
        player.transport = [this](const Post& post) { return second->answer(post).body(); };
        return player;
    }

    std::optional<Service> second;

    // Six servers open their stores on `database` at once, as processes started together do.
    void six_servers_open(const ScratchDatabase& database) const {
        std::atomic<int> opened = 0;
        std::vector<std::thread> servers;
        for (int i = 0; i < 6; ++i) {
            servers.emplace_back([&] {
                try {
                    Store(folder.path(), database.parameters()).find_account("x");
                    ++opened;
                } catch (const std::exception& error) {
                    ADD_FAILURE() << error.what();
                }
            });
        }
        for (std::thread& server : servers) server.join();
        EXPECT_EQ(opened, 6);
    }
};

// Statements sent together fail as the first of them that fails, and leave the connection as one
// statement would: the transaction undone, and the next one running. First in a transaction, they are sent
// with its BEGIN.
TEST(PostgresConnection, StatementsSentTogetherFailAtTheFirstFaultAndUndoTheTransaction) {
    const ScratchDatabase database;
    if (!database.is_postgres()) GTEST_SKIP() << "PostgreSQL's own";
    postgres::Connection connection(database.parameters());
    connection.run_script("CREATE TABLE kept(n INTEGER)");
    for (const bool is_first : {true, false}) {
        SCOPED_TRACE(is_first ? "first in the transaction" : "after another statement");
        try {
            connection.transaction([&] {
                if (!is_first) connection.run("INSERT INTO kept VALUES(1)");
                connection.run_together({{"INSERT INTO kept VALUES(@n)", {{"@n", 2}}},
                                         {"SELECT 1 / @zero AS n", {{"@zero", 0}}},
                                         {"INSERT INTO kept VALUES(3)", {}}});
            });
            ADD_FAILURE() << "committed";
        } catch (const postgres::Error& error) {
            EXPECT_EQ(error.state, "22012") << error.what();  // division by zero
        }
        std::vector<std::vector<base::SqlRow>> rows;
        connection.transaction([&] {
            rows = connection.run_together({{"INSERT INTO kept VALUES(4)", {}},
                                            {"SELECT count(*) AS n, sum(n) AS total FROM kept", {}}});
        });
        ASSERT_EQ(rows.size(), 2U);
        // Only the row of the second transaction.
        EXPECT_EQ(rows[1].at(0)["n"].as_int(), 1);
        EXPECT_EQ(rows[1].at(0)["total"].as_int(), 4);
        connection.run_script("DELETE FROM kept");
    }
}

TEST_F(SharedDatabase, SeveralServersStartTogetherOnAnEmptyOne) {
    const ScratchDatabase empty;
    six_servers_open(empty);
    EXPECT_EQ(postgres::Connection(empty.parameters())
                  .run("SELECT count(*) AS n FROM schema_version")
                  .front()["n"]
                  .as_int(),
              1);
}

TEST_F(SharedDatabase, ADaysRewardsAreCountedOnceWhicheverServerIsAsked) {
    settings.server.rewards_per_day = 5;
    reopen();
    SetUp();
    Player player = new_player();
    const int balance = std::stoi(player.load()["my_jkp"]);
    std::array players = {player, through_second(player)};
    std::atomic<int> accepted = 0;
    std::vector<std::thread> askers;
    for (int i = 0; i < 16; ++i) {
        askers.emplace_back([&, i] {
            const std::string err = players[i % 2].reward(protocol::title_reward)["err"];
            if (err == "0") ++accepted;
            EXPECT_TRUE(err == "0" || err == "3") << err;
        });
    }
    for (std::thread& asker : askers) asker.join();
    EXPECT_EQ(accepted, 5);
    EXPECT_EQ(std::stoi(players[1].load()["my_jkp"]), balance + 5 * protocol::title_reward);
}

TEST_F(SharedDatabase, AnOlderSchemaIsBroughtUpToDateOnceWhenSeveralServersStartOnIt) {
    for (int version = 1; version < base::count(postgres_versions); ++version) {
        const ScratchDatabase older;
        {
            // As the servers of that version made it and stored a result.
            postgres::Connection connection(older.parameters());
            for (int step = 0; step < version; ++step) connection.run_script(postgres_versions[step]);
            connection.run_script(R"sql(
                INSERT INTO runs("user") VALUES(7);
                INSERT INTO results(run, "user", period, total) VALUES(1, 7, 1, 5000))sql");
        }
        six_servers_open(older);
        postgres::Connection connection(older.parameters());
        EXPECT_EQ(connection.run("SELECT version FROM schema_version").front()["version"].as_int(),
                  base::count(postgres_versions));
        EXPECT_EQ(Store(folder.path(), older.parameters()).find_run(1).value().story_girl, 0);

        // The result from before counts, and those after it are told to the other servers.
        Store store(folder.path(), older.parameters());
        const Changes before = store.changes()->since(std::nullopt);
        store.transaction([&] {
            store.add_result(
                {.run = store.add_run({.user = 8}), .user = 8, .period = 1, .scores = {9000, 1}});
        });
        EXPECT_EQ(store.ranked_count(1), 2) << version;
        EXPECT_EQ(store.rank_of({1, 1, 5000}), 2) << version;
        const Changes after = store.changes()->since(before.horizon);
        ASSERT_EQ(after.list.size(), 1) << version;
        EXPECT_EQ(after.list.front().period, 1);
        EXPECT_EQ(after.list.front().scores.total, 9000);
        EXPECT_EQ(after.list.front().scores.survival, 1);
    }
}

TEST_F(SharedDatabase, WhatAnotherServerChangesReachesThisOnesRepliesWithinTwoSeconds) {
    Player viewer = through_second(new_player());
    ASSERT_EQ(viewer.load()["rank1"], "");
    const auto within_two_seconds = [&](const std::string& key,
                                        const std::function<bool(const std::string&)>& is_seen) {
        const auto start = std::chrono::steady_clock::now();
        std::string value = viewer.load()[key];
        while (!is_seen(value) && std::chrono::steady_clock::now() - start < 3s) {
            std::this_thread::sleep_for(20ms);
            value = viewer.load()[key];
        }
        EXPECT_TRUE(is_seen(value)) << key << ": " << value;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << key;
    };
    Player player = new_player();
    give_points(player, 8300);
    player.play();
    within_two_seconds("rank1", [&](const std::string& list) { return list.starts_with(player.run + ","); });
    // A paid restart withdraws the result.
    ASSERT_EQ(player.restart()["err"], "0");
    within_two_seconds("rank1", [](const std::string& list) { return list.empty(); });
    Player victor = new_player();
    victor.init();
    victor.write({.victory = victor.victory(250, 60, 50)});
    within_two_seconds("ev_jk_name",
                       [](const std::string& names) { return names.ends_with(",1000,浜野 なぎさ"); });
}

// A server that alone uses its database reads nothing of what others changed, and forgets what it changed
// itself, which only others would have read.
TEST_F(SharedDatabase, AServerAloneOnItsDatabaseReadsNoChangesAndForgetsItsOwn) {
    const auto changes = [&] {
        return postgres::Connection(database.parameters())
            .run("SELECT count(*) AS n FROM changes")
            .front()["n"]
            .as_int();
    };
    Player player = through_second(new_player());
    player.play({.total = 3000});
    ASSERT_GT(changes(), 0);
    settings.server.database_shared = false;
    reopen();
    const std::string kept = new_player().load()["rank1"];
    EXPECT_EQ(changes(), 0);
    ASSERT_THAT(kept, ::testing::StartsWith(player.run + ","));
    Player later = through_second(new_player());
    later.play({.total = 6000});
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(new_player().load()["rank1"], kept);
}

// When an account changed after a transaction found it, the store runs the transaction again, and then
// locks the account as it finds it: no change is lost.
TEST_F(SharedDatabase, ATransactionThatFoundAnAccountChangedMeanwhileRunsAgain) {
    Store store = open_store();
    Store other = open_store();
    store.transaction([&] { store.add_account("device"); });
    const auto credit = [](Store& to, int points) {
        Account account = to.find_account("device").value();
        account.points += points;
        to.save(account);
    };
    int runs = 0;
    store.transaction([&] {
        ++runs;
        Account account = store.find_account("device").value();
        if (runs == 1) other.transaction([&] { credit(other, 5); });
        account.points += 7;
        store.save(account);
    });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(open_store().find_account("device").value().points, 12);
}

// A player's different credits arriving at once, through both servers, add up as they would one by one:
// none is lost to another that read the balance before it was saved.
TEST_F(SharedDatabase, CreditsArrivingAtOnceAllCount) {
    Player alone = new_player();
    Player together = new_player();
    for (Player* player : {&alone, &together}) player->play({.points = 300});
    now += day;
    const std::vector<std::function<Form(const Player&)>> credits = {
        [](const Player& player) { return player.send(player.load_request()); },  // the day's bonus
        [](const Player& player) { return player.reward(105); },                  // the last run's points
        [](const Player& player) { return player.reward(protocol::title_reward); },
        [](const Player& player) { return player.reward(protocol::title_reward); },
        [](const Player& player) { return player.reward(protocol::title_reward); },
    };
    for (const auto& credit : credits) ASSERT_EQ(credit(alone)["err"], "0");
    std::vector<std::thread> senders;
    for (int i = 0; i < base::count(credits); ++i) {
        senders.emplace_back([&, i] {
            EXPECT_EQ(credits[i](i % 2 == 0 ? together : through_second(together))["err"], "0") << i;
        });
    }
    for (std::thread& sender : senders) sender.join();
    Store store = open_store();
    EXPECT_EQ(store.find_account(together.device).value().points,
              store.find_account(alone.device).value().points);
}

TEST_F(SharedDatabase, AResultReachesTheOtherServersRepliesWithinTwoSeconds) {
    Player viewer = through_second(new_player());
    const auto built = std::chrono::steady_clock::now();
    ASSERT_EQ(viewer.load()["rank1"], "");
    Player player = new_player();
    player.play();
    const auto written = std::chrono::steady_clock::now();
    // The other server keeps what it built, rather than building it again for each request.
    const std::string next = viewer.load()["rank1"];
    if (std::chrono::steady_clock::now() - built < 900ms) {
        EXPECT_EQ(next, "");
    }
    while (viewer.load()["rank1"].empty() && std::chrono::steady_clock::now() - written < 3s) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_THAT(viewer.load()["rank1"], ::testing::StartsWith(player.run + ","));
    EXPECT_LT(std::chrono::steady_clock::now() - written, 2s);
}

// The game learns the girls' names at launch, from the list that the server keeps, so a launch that
// reaches a server whose list is older than a new girl must not let the next run meet her.
TEST_F(SharedDatabase, ARunMeetsANewGirlOnlyAfterALaunchThatGaveHerName) {
    Player viewer = through_second(new_player());
    viewer.load();
    const auto built = std::chrono::steady_clock::now();
    Player victor = new_player();
    victor.init();
    victor.write({.victory = victor.victory(250, 60, 50)});
    const auto has_her = [](const Form& reply) { return reply["ev_jk_name"].ends_with(",1000,浜野 なぎさ"); };
    const bool was_named = has_her(viewer.load());
    if (std::chrono::steady_clock::now() - built < 900ms) {
        EXPECT_FALSE(was_named);
    }
    EXPECT_EQ(viewer.init()["jk"].starts_with("1000,"), was_named);

    const auto written = std::chrono::steady_clock::now();
    while (!has_her(viewer.load()) && std::chrono::steady_clock::now() - written < 3s) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_THAT(viewer.init()["jk"], ::testing::StartsWith("1000,"));
}

TEST_F(SharedDatabase, AServerFindsTheDatabaseAgainAfterItDroppedTheConnections) {
    Player player = new_player();
    ASSERT_EQ(player.load()["err"], "0");
    // As when the database restarts.
    postgres::Connection(database.parameters())
        .run_script(
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
            "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    EXPECT_EQ(player.load()["err"], "0");
    EXPECT_EQ(player.play()["err"], "0");
}

// A new connection costs the database a password exchange, so a request that is turned away must not
// make the server open another: anyone could ask wrongly again and again.
TEST_F(SharedDatabase, ARefusedRequestLeavesItsConnectionToTheNext) {
    Player player = new_player();
    postgres::Connection probe(database.parameters());
    const auto servers_sessions = [&] {
        std::string sessions;
        for (const base::SqlRow& row : probe.run(R"sql(
            SELECT pid FROM pg_stat_activity
            WHERE datname = current_database() AND backend_type = 'client backend' AND pid <> pg_backend_pid()
            ORDER BY pid)sql")) {
            sessions += base::cat(row["pid"].integer(), " ");
        }
        return sessions;
    };
    const std::string before = servers_sessions();
    EXPECT_EQ(player.reward(protocol::title_reward + 1)["err"], "112");  // not due
    EXPECT_EQ(player.move("oldphone77")["err"], "2");
    EXPECT_EQ(player.load()["err"], "0");
    EXPECT_EQ(servers_sessions(), before);
}

// Three server programs on one database, one of which is killed now and then and started again, as a
// load balancer would see them. Each player sends each request to any of them, and again to another
// when it gets no reply.
class ThreeServers {
public:
    // The players all come from this machine's address, as many do from behind one proxy: the servers count
    // none of the accounts that an address opens.
    explicit ThreeServers(const ScratchDatabase& database) : database_(database) {
        std::ofstream(settings_file()) << "[server]\naccounts_per_address_an_hour = 0\n";
        for (int i = 0; i < 3; ++i) start(i);
    }

    // Kills one and starts it again, on another port.
    void kill_and_restart(int i) {
        servers_[i]->stop(SIGKILL);
        start(i);
    }

    std::string any_url() {
        thread_local std::minstd_rand random(std::random_device{}());
        const std::lock_guard lock(mutex_);
        return urls_[std::uniform_int_distribution(0, 2)(random)];
    }

    std::vector<std::string> urls() {
        const std::lock_guard lock(mutex_);
        return {urls_.begin(), urls_.end()};
    }

private:
    void start(int i) {
        std::vector<std::string> arguments = {"--listen",     "127.0.0.1:0", "--data-dir",
                                              folder_.path(), "--settings",  settings_file()};
        base::append(arguments, database_.arguments());
        servers_[i] = std::make_unique<ServerProcess>(arguments);
        const std::string url = servers_[i]->read_url();
        const std::lock_guard lock(mutex_);
        urls_[i] = url;
    }

    std::string settings_file() const { return folder_.path() + "/settings.toml"; }

    const ScratchDatabase& database_;
    ScratchFolder folder_;
    std::array<std::unique_ptr<ServerProcess>, 3> servers_;
    std::mutex mutex_;  // guards the addresses
    std::array<std::string, 3> urls_;
};

// What one player was told, and so what the database must hold for it.
struct Acknowledged {
    std::string device;
    std::vector<int> results;  // the runs whose result was acknowledged
    int lowest_balance = 0;    // counting only the acknowledged requests
    int highest_balance = 0;   // counting also those that may have been carried out unacknowledged
    int unanswered = 0;        // requests sent again
};

Acknowledged play_runs(ThreeServers& servers, int player_number, std::chrono::steady_clock::time_point end) {
    Player player{[&](const Post& post) { return player_at(servers.any_url()).transport(post); }};
    Acknowledged acknowledged;
    // Each request is sent until it is answered, as the game's dialog offers to send it again. A player
    // pauses before each, as a game does between its requests, so that the kills fall among them however
    // quick the machine.
    const auto until_answered = [&](const auto& request, int& unanswered) {
        for (int tries = 0; tries < 20 && std::chrono::steady_clock::now() < end; ++tries) {
            std::this_thread::sleep_for(40ms);
            const Form reply = request();
            if (reply["err"] == "0") return true;
            ++unanswered;
            ++acknowledged.unanswered;
        }
        return false;
    };
    int ignored = 0;
    if (!until_answered([&] { return player.load(); }, ignored)) return acknowledged;
    acknowledged.device = player.device;
    // The first launch's bonus.
    acknowledged.lowest_balance = acknowledged.highest_balance = protocol::login_bonus(1);
    for (int run = 0; run < 4 && std::chrono::steady_clock::now() < end; ++run) {
        // The game's own figure, which the server does not take.
        const int claimed = 1000 * player_number + 10 * run;
        if (!until_answered([&] { return player.init({.points = claimed}); }, ignored)) break;
        const Ending ending{.total = 700 * player_number + 53 * run, .points = claimed};
        // A result carried out but not answered, and so sent again, is credited once.
        if (!until_answered([&] { return player.write(ending); }, ignored)) break;
        acknowledged.results.push_back(std::stoi(player.run));
        const int earned = protocol::points_for_run(ending.total, false, ending.days);
        acknowledged.lowest_balance += earned;
        acknowledged.highest_balance += earned;
        // Each reward that was carried out but not answered may have been credited once more.
        int reward_unanswered = 0;
        if (!until_answered([&] { return player.reward(protocol::title_reward); }, reward_unanswered)) break;
        acknowledged.lowest_balance += protocol::title_reward;
        acknowledged.highest_balance += protocol::title_reward * (1 + reward_unanswered);
    }
    return acknowledged;
}

TEST(ServerPrograms, ThreeOnOneDatabaseKilledNowAndThenLoseNothingAndCountNothingTwice) {
    const ScratchDatabase database;
    if (!database.is_postgres()) GTEST_SKIP() << "only PostgreSQL is shared";
    signal(SIGPIPE, SIG_IGN);
    ThreeServers servers(database);

    const auto end = std::chrono::steady_clock::now() + 60s;
    std::array<Acknowledged, 64> acknowledged;
    std::vector<std::thread> players;
    for (int i = 0; i < base::count(acknowledged); ++i) {
        players.emplace_back([&, i] { acknowledged[i] = play_runs(servers, i + 1, end); });
    }
    for (int kill = 0; kill < 6; ++kill) {
        std::this_thread::sleep_for(100ms);
        servers.kill_and_restart(kill % 3);
    }
    for (std::thread& player : players) player.join();

    Store store("", database.parameters());
    int results = 0;
    int unanswered = 0;
    for (const Acknowledged& player : acknowledged) {
        ASSERT_FALSE(player.device.empty());
        EXPECT_EQ(player.results.size(), 4);
        for (const int run : player.results) {
            const std::optional<Result> result = store.find_result(run);
            EXPECT_TRUE(result && result->period == 1) << run;
        }
        results += base::count(player.results);
        unanswered += player.unanswered;
        const int balance = store.find_account(player.device).value().points;
        EXPECT_GE(balance, player.lowest_balance) << player.device;
        EXPECT_LE(balance, player.highest_balance) << player.device;
    }
    // The kills fell among the requests.
    EXPECT_GT(unanswered, 0);
    std::cout << results << " results, " << unanswered << " requests sent again\n";
    // Every run's result once, and the tally that ranks them true to them.
    EXPECT_EQ(store.count_of("results"), results);
    EXPECT_EQ(store.ranked_count(1), results);
    EXPECT_EQ(store.rank_of({0, 1, 1'000'000}), 1);
    EXPECT_EQ(store.rank_of({0, 1, -1}), results + 1);

    // Once what each process keeps has expired, they all give the same rankings.
    std::this_thread::sleep_for(1100ms);
    std::vector<std::string> rankings;
    for (const std::string& url : servers.urls()) {
        Player viewer = player_at(url);
        const Form reply = viewer.load();
        rankings.push_back(base::cat(reply["rank1"], reply["rank2"], reply["rank3"], reply["pranking_dat"]));
        EXPECT_FALSE(reply["rank1"].empty());
    }
    EXPECT_EQ(rankings[1], rankings[0]);
    EXPECT_EQ(rankings[2], rankings[0]);
}

}  // namespace
}  // namespace server::testing
