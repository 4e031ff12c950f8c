// A server on a scratch database, SQLite's or PostgreSQL's, with a clock that the test moves.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/number.h"
#include "server/host/stores.h"
#include "server/service.h"
#include "tests/server/player.h"
#include "tests/server/scratch_database.h"
#include "tests/server/scratch_folder.h"

namespace server::testing {

using protocol::Fields;
using ::testing::ElementsAre;

inline std::vector<Fields> records(const std::string& list, int size, std::string_view separator = ",") {
    return protocol::records_of(protocol::split_closed(list, separator), size);
}

inline Fields column(const std::string& list, int size, int field, std::string_view separator = ",") {
    Fields values;
    for (const Fields& record : records(list, size, separator)) values.push_back(record.at(field));
    return values;
}

class ServerTest : public ::testing::Test {
protected:
    static constexpr std::int64_t hour = 3600;
    static constexpr std::int64_t day = 24 * hour;

    ServerTest() { reopen(); }

    // Takes up changed settings; the database stays.
    void reopen() {
        const Options options{folder.path(), settings, [this] { return now; }, 1, database.parameters()};
        service.emplace(options, open_stores(options));
    }

    Store open_store() const { return Store(folder.path(), database.parameters()); }

    Player stranger() {
        return {[this](const Post& post) { return service->answer(post).body(); }};
    }

    Player new_player() {
        Player player = stranger();
        player.load();
        return player;
    }

    // Credits points as an answer to a mail, which the next launch delivers.
    void give_points(Player& player, int points) {
        Store store = open_store();
        store.transaction([&] {
            store.add_mail(base::to_int(player.user), now, "");
            store.answer_mail(store.mails().back().id, "", points);
        });
        player.load();
    }

    // A new player who ended a run with 8280 points (105 more for the ending) and restarted it, at 4000 and
    // the ending's points, the restart sent twice as after a lost reply: 4300 are left.
    Player restarted_twice() {
        Player player = new_player();
        give_points(player, 8280);
        player.play();
        EXPECT_EQ(player.restart()["my_jkp"], "4300");
        EXPECT_EQ(player.restart()["my_jkp"], "4300");
        return player;
    }

    // Stores the results of other players, much faster than playing them.
    void add_results(int count, const std::function<void(int, Result&)>& fill) {
        Store store = open_store();
        store.transaction([&] {
            for (int i = 0; i < count; ++i) {
                const server::Run run{
                    .user = 500, .given_name = base::cat("n", i), .abilities = {100, 10, 10, 10, 10}};
                Result result{.run = store.add_run(run),
                              .user = run.user,
                              .period = 1,
                              .end_code = "1800000",
                              .days = 1};
                fill(i, result);
                store.add_result(result);
            }
        });
        reopen();
    }

    ScratchFolder folder;
    ScratchDatabase database;
    settings::Settings settings = settings::defaults();
    std::int64_t now = 1'772'334'000;  // 1 March 2026, noon in Japan
    std::optional<Service> service;
};

}  // namespace server::testing
