// Several servers on one database, as processes on several machines would be.
#include <thread>

#include "postgres/connection.h"
#include "protocol/points.h"
#include "server/server_test.h"
#include "sqlite/connection.h"

namespace server::testing {
namespace {

using namespace std::chrono_literals;

class Schema : public ServerTest {};

TEST_F(Schema, ANewerOneIsRefusedInALine) {
    service.reset();
    if (database.is_postgres()) {
        postgres::Connection(database.parameters()).run_script("UPDATE schema_version SET version = 2");
    } else {
        sqlite::Connection(Store::file_in(folder.path())).run_script("PRAGMA user_version = 2");
    }
    try {
        open_store();
        FAIL() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "the database's schema is version 2, newer than this server's 1: run a newer server");
    }
}

class SharedDatabase : public ServerTest {
protected:
    void SetUp() override {
        if (!database.is_postgres()) GTEST_SKIP() << "only PostgreSQL is shared";
        second.emplace(Options{folder.path(), settings, [this] { return now; }, 2, database.parameters()});
    }

    // The same player, through the second server.
    Player through_second(Player player) {
        player.transport = [this](const Post& post) { return second->answer(post).body(); };
        return player;
    }

    std::optional<Service> second;
};

TEST_F(SharedDatabase, SeveralServersStartTogetherOnAnEmptyOne) {
    const ScratchDatabase empty;
    std::atomic<int> opened = 0;
    std::vector<std::thread> servers;
    for (int i = 0; i < 6; ++i) {
        servers.emplace_back([&] {
            try {
                Store(folder.path(), empty.parameters()).find_account("x");
                ++opened;
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        });
    }
    for (std::thread& server : servers) server.join();
    EXPECT_EQ(opened, 6);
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

TEST_F(SharedDatabase, AResultReachesTheOtherServersRepliesWithinTwoSeconds) {
    Player viewer = through_second(new_player());
    ASSERT_EQ(viewer.load()["rank1"], "");
    Player player = new_player();
    player.play();
    const auto written = std::chrono::steady_clock::now();
    while (viewer.load()["rank1"].empty() && std::chrono::steady_clock::now() - written < 3s) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_THAT(viewer.load()["rank1"], ::testing::StartsWith(player.run + ","));
    EXPECT_LT(std::chrono::steady_clock::now() - written, 2s);
}

}  // namespace
}  // namespace server::testing
