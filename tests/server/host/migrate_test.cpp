// The move of a server's data from its SQLite file into PostgreSQL.
#include "base/number.h"
#include "server/inbox.h"
#include "tests/server/over_http.h"
#include "tests/server/server_test.h"

namespace server::testing {
namespace {

// A table's rows in the order of its key, each value with its type.
std::string rows_as_text(Store& store, std::string_view table) {
    std::string text;
    for (const base::SqlRow& row : store.rows_of(table, std::nullopt, 1'000'000)) {
        // The type's code stands beside each value, so a number that came over as a text shows up
        // as a difference even when both are spelled alike.
        for (const auto& [name, value] : row.columns)
            text += base::cat(name, "=", base::code(value.type()), ":", value.text(), " ");
        text += "\n";
    }
    return text;
}

class Migration : public ServerTest {
protected:
    // A skip returns from here at once, so `old` stays empty and the test's body does not run.
    // Otherwise the service that the base class started is let go first, before the command writes
    // to that database.
    void SetUp() override {
        if (!database.is_postgres()) GTEST_SKIP() << "the move is to PostgreSQL";
        service.reset();
        // The clock reads `now` at each call, so a test that moves `now` moves this server's time
        // too.
        const Options options{old_folder.path(), settings, [this] { return now; }, 1};
        old.emplace(options, open_stores(options));
    }

    Player old_player() {
        Player player{[this](const Post& post) { return old->answer(post).body(); }};
        player.load();
        return player;
    }

    // The program's own command, as an operator runs it: its exit code and the first line that it printed.
    std::pair<int, std::string> migrate() const {
        std::vector<std::string> arguments = {"migrate", "--from", old_folder.path()};
        base::append(arguments, database.arguments());
        ServerProcess program(arguments, true);
        std::string line = program.read_line();
        return {program.wait(), std::move(line)};
    }

    // Declared before `old`, and so destroyed after the service that keeps its data in it.
    ScratchFolder old_folder;
    std::optional<Service> old;
};

TEST_F(Migration, CopiesEverythingAndTheNewServerAnswersAlike) {
    std::vector<Player> players;
    for (int i = 0; i < 6; ++i) {
        players.push_back(old_player());
        // Player 2's run 1 sends a total of 3000 + 37 = 3037 and 11 days; no two of these 18
        // results have the same total.
        for (int run = 0; run < 3; ++run)
            players.back().play({.total = 1000 * (i + 1) + 37 * run, .days = 10 + run});
    }
    players[0].init();
    players[0].write({.victory = players[0].victory(250, 60, 50)});
    players[1].play({.left_behind = "3 4"});
    players[2].mail("ありがとう");
    players[3].mail("まだ");
    players[4].report("a:b,c\n★:");
    players[5].init();  // a run under way
    {
        Store store(old_folder.path());
        answer_mail(store, 1, "どういたしまして", 50);
        store.transaction([&] {
            // The users 900 to 949 get 60 runs each but no accounts, which is why the command
            // still reports 6. The totals all differ, as 7919 and 20'000 share no factor: run 3
            // has 23'757 % 20'000 = 3757.
            for (int i = 0; i < 3000; ++i) {
                const server::Run run{.user = 900 + i % 50,
                                      .given_name = base::cat("n", i),
                                      .abilities = {100, 10, 10, 10, 10}};
                store.add_result({.run = store.add_run(run),
                                  .user = run.user,
                                  .period = 1,
                                  .end_code = "1800000",
                                  .scores = {(i * 7919) % 20'000, 0, 0, 0},
                                  .days = 10 + i % 30});
            }
        });
    }

    // The tables are compared only after the second, refused command, so the comparison also shows
    // that the refusal left the first copy as it was.
    ASSERT_EQ(migrate(), std::pair(0, std::string("accounts   6")));
    EXPECT_EQ(migrate(), std::pair(1, std::string("shiokaze-server: the PostgreSQL database is not empty")));
    {
        Store copied = open_store();
        Store original(old_folder.path());
        for (const std::string_view table : Store::tables())
            EXPECT_EQ(rows_as_text(copied, table), rows_as_text(original, table)) << table;
    }
    reopen();

    now += day;  // the bonus, and the answer, are the same on both
    for (Player& player : players) {
        // The copy keeps the player's identity and changes only where its requests go, so both
        // servers are asked the same by the same account.
        Player moved = player;
        moved.transport = stranger().transport;
        EXPECT_EQ(moved.post(moved.load_request()), player.post(player.load_request())) << player.user;
        EXPECT_EQ(moved.init().encode(), player.init().encode()) << player.user;
    }
    // New accounts and runs are numbered on from the copied ones.
    Player newcomer = stranger();
    newcomer.load();
    EXPECT_EQ(newcomer.user, old_player().user);
    Store store = open_store();
    EXPECT_EQ(whole_report(store, 1), "a:b,c\n★:\n");
}

TEST_F(Migration, RefusesToCutATextShortAndCopiesNothing) {
    old_player().mail("まだ");
    // The length is given because a string made from the literal alone would end at the NUL and
    // hold just "a".
    Store(old_folder.path()).add_report(1, now, std::string("a\0b", 3));
    EXPECT_EQ(migrate(),
              std::pair(1, std::string("shiokaze-server: reports: a text that holds a NUL character, which "
                                       "PostgreSQL cannot keep")));
    EXPECT_TRUE(open_store().is_empty());
}

}  // namespace
}  // namespace server::testing
