/*
 * Plays the server's accounts from both sides: a Player sends launches, runs, mails, transfers and
 * reports, while operators work through a Store opened beside the service. The tests share the
 * fixture's clock, settings and database; they move time by adding to now, and call reopen() after
 * changing settings or to see what outlasts the service. Replies are compared as texts, since the
 * game reads them that way.
 */
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "server/inbox.h"
#include "tests/server/server_test.h"

namespace server::testing {
namespace {

using Accounts = ServerTest;

// The reply to a first launch must be complete: some keys carry content, some are present but
// empty, and some are "0".
TEST_F(Accounts, FirstLaunchGetsIdsAndEveryKey) {
    Player player = stranger();
    const Form reply = player.load();

    EXPECT_EQ(reply["err"], "0");
    EXPECT_EQ(player.user, "1");
    // The alphabet leaves out i, l, o, 0 and 1, which are easily confused; the id is also what a
    // player enters for a transfer.
    EXPECT_THAT(player.device, ::testing::MatchesRegex("[a-hjkmnp-z2-9]{14}"));
    EXPECT_FALSE(reply.has("datareset_alert"));
    EXPECT_EQ(reply["standard_rec"], "20,,0,0,0,,0,0,0,0,0");
    EXPECT_EQ(reply["pro_rec"], "0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(reply["prank_his"], "0 0 0 0 0 0 0 0");
    EXPECT_EQ(reply["rankreset_time"], "202601010000,第1期,");
    EXPECT_EQ(reply["prank_target_date"], "20260101,20260301");
    EXPECT_EQ(base::split(reply["av"], ",").size(), 14);
    EXPECT_EQ(base::split(reply["ma"], ",").size(), 5);
    for (const char* key :
         {"item", "animal", "encount", "config", "shimei", "stickers", "additem", "ev_jk_name", "eva_dat",
          "ranktarget_date", "rank_target_app_ver", "latest_ver", "detect_mobile"}) {
        EXPECT_NE(reply[key], "") << key;
    }
    // has() is asked as well, because an empty value alone would not tell an empty key from one
    // left out.
    for (const char* key :
         {"rank1", "rank4", "rank1_d", "pranking_dat", "res", "serv_mes", "fixed_rank_info"}) {
        EXPECT_TRUE(reply.has(key) && reply[key].empty()) << key;
    }
    for (const char* key : {"eva", "get_jkp", "top_usr_id"}) EXPECT_EQ(reply[key], "0") << key;
}

// The invented id has the right length and alphabet, so it is refused only for being unknown. The
// first load replaces it with a new id, which is why the second raises no alert.
TEST_F(Accounts, AnUnknownDeviceStartsAfresh) {
    Player player = stranger();
    player.device = "neverseenhere2";
    EXPECT_EQ(player.load()["datareset_alert"], "1");
    EXPECT_NE(player.device, "neverseenhere2");
    EXPECT_FALSE(player.load().has("datareset_alert"));
}

// After reopen() the service starts from the same seed again, while the database still holds the
// first player. Ids that followed from the seed alone would repeat.
TEST_F(Accounts, TheSameSeedNeverIssuesADeviceIdTwice) {
    const Player first = new_player();
    reopen();
    const Player second = new_player();
    EXPECT_EQ(second.user, "2");
    EXPECT_NE(second.device, first.device);
}

TEST_F(Accounts, TheDeviceIdIsNotOnDisk) {
    Player player = new_player();
    player.play();
    // The service is closed before its data is read from outside.
    service.reset();
    std::stringstream file;
    if (database.is_postgres()) {
        Store store = open_store();
        for (const std::string_view table : Store::tables()) {
            for (const base::SqlRow& row : store.rows_of(table)) {
                for (const auto& [name, value] : row.columns) file << value.text() << "\n";
            }
        }
    } else {
        file << std::ifstream(folder.path() + "/server.db").rdbuf();
    }
    // The name must be found, or the search for the id could succeed on an empty dump.
    EXPECT_NE(file.str().find("なぎさ"), std::string::npos);
    EXPECT_EQ(file.str().find(player.device), std::string::npos);
}

// The bonus here is 20 times the streak. The first launch at 12:00 gave 20; 23:00 is the same day
// and adds nothing; midnight makes day two, 20 + 40 = 60, and the next day 60 + 60 = 120. A clock
// set back by a day earns nothing, and going three days on from there skips a day, so the streak
// begins again at 1 with 20 more.
TEST_F(Accounts, TheLoginBonusCountsLocalDaysInARow) {
    Player player = new_player();
    const struct {
        std::int64_t later;
        const char* streak;
        const char* balance;
    } launches[] = {{11 * hour, "0", "20"},
                    {hour, "2", "60"},
                    {day, "3", "120"},
                    {-day, "0", "120"},
                    {3 * day, "1", "140"}};
    for (const auto& launch : launches) {
        now += launch.later;
        const Form reply = player.load();
        EXPECT_EQ(reply["login_cum_num"], launch.streak);
        EXPECT_EQ(reply["my_jkp"], launch.balance);
    }
}

// Reopening before the load makes sure that the records come from the database. The balance adds
// up as 20 + 2 * 105 = 230.
TEST_F(Accounts, LifetimeRecordsComeBackAsWritten) {
    Player player = new_player();
    player.play({.points = 321, .collection = "1 2^c 0"});
    player.play({.points = 654});
    reopen();
    const Form reply = player.load();
    // The balance is the server's: the first launch's 20 points and 105 for each run.
    EXPECT_EQ(reply["standard_rec"], "230,id3 1 id8 1,5000,1,7,2 5,2,6,1,0,0");
    // The ranks are the server's own, not the stale ones that the game sent.
    EXPECT_EQ(reply["pro_rec"], "40,55,9000,2,0,4,0,1,1,1000,1 2^c 0");
}

// A code that matches no device gets err 2. The reply to a good one carries the old account's id
// and records, and the old device can still load them afterwards.
TEST_F(Accounts, ATransferBringsTheRecordsAndKeepsBothAccounts) {
    Player old_device = new_player();
    old_device.play({.points = 777});
    Player new_device = new_player();

    EXPECT_EQ(new_device.move("a:b,cdefg")["err"], "2");
    const Form moved = new_device.move(old_device.device);
    const Form loaded = old_device.load();
    for (const char* key : {"err", "usr_id", "standard_rec", "pro_rec", "prank_his", "eva", "eva_dat"}) {
        EXPECT_EQ(moved[key], loaded[key]) << key;
    }
    // The transfer does not count as a launch for the login streak.
    EXPECT_EQ(moved["login_cum_num"], "0");
    // The new device still belongs to its own account, the second one made.
    EXPECT_EQ(new_device.load()["usr_id"], "2");
}

// Three mails a day are taken and the fourth is flagged. The length limit of 100 counts
// characters, not bytes, as each "あ" takes three. Neither the flagged mail nor the one that is too
// long is stored: 3 + 1 = 4.
TEST_F(Accounts, MailIsLimitedEachDay) {
    const Player player = new_player();
    for (const char* limit_flag : {"0", "0", "0", "1"}) EXPECT_EQ(player.mail("")["limit_flag"], limit_flag);
    now += day;
    EXPECT_EQ(player.mail(base::repeat("あ", 100))["limit_flag"], "0");
    EXPECT_EQ(player.mail(base::repeat("あ", 101))["err"], "112");
    EXPECT_EQ(open_store().mails().size(), 4);
}

TEST_F(Accounts, AnAnswerIsDeliveredAndCreditedOnce) {
    Player player = new_player();
    player.mail("12:30, 楽しい\x1b[2J\n'); DROP TABLE mails;--");
    Store store = open_store();
    // The escape character and the line break are each listed as a space, so a mail stays on one
    // line and cannot steer the operator's terminal. The quote and the SQL come back as plain
    // text.
    EXPECT_EQ(list_inbox(store, settings.server),
              "mail 1  20260301 12:00  user 1  12:30, 楽しい [2J '); DROP TABLE mails;--\n");
    answer_mail(store, 1, "ありがとう,またね", 300);
    EXPECT_THROW(answer_mail(store, 1, "again", 300), std::runtime_error);
    // The game's own balance, sent in between, does not swallow the gift.
    player.play({.points = 50});

    // The comma inside the answer is made full-width, because res is a closed list and the last
    // comma ends its one element. The balance is 20 + 300 + 105 for the run = 425.
    const Form first = player.load();
    EXPECT_EQ(fields(first["res"], first["get_jkp"], first["my_jkp"]),
              fields("ありがとう，またね,", 300, 425));
    // Once delivered, the answer and its gift are gone from the reply, but the balance keeps them.
    const Form second = player.load();
    EXPECT_EQ(fields(second["res"], second["get_jkp"], second["my_jkp"]), fields("", 0, 425));
}

// Two operators answering one mail at once, from two commands: one of them is told that it was answered.
TEST_F(Accounts, AMailIsAnsweredOnceWhenTwoAnswerAtOnce) {
    Player player = new_player();
    constexpr int mails = 20;
    // Each operator has a connection of its own, as two separate commands would, so only the
    // database can settle who was first.
    std::array stores = {open_store(), open_store()};
    for (int i = 0; i < mails; ++i) stores[0].add_mail(std::stoi(player.user), now, base::cat("mail ", i));
    std::array<int, 2> answered = {0, 0};
    std::atomic<int> ready = 0;
    std::vector<std::thread> operators;
    for (int i = 0; i < 2; ++i) {
        operators.emplace_back([&, i] {
            // ready grows by two for each mail: both threads pass mail 3 only once it has reached
            // 6. The catch stands inside the loop, because the loser must still come to the next
            // mail, or the other thread would wait forever.
            for (int mail = 1; mail <= mails; ++mail) {
                // Each mail is answered by both at the same moment.
                ++ready;
                while (ready < 2 * mail) std::this_thread::yield();
                try {
                    // The count goes up only when answer_mail returns. Each thread writes to its
                    // own element, so no lock is needed.
                    answer_mail(stores[i], mail, base::cat("answer ", i), 10);
                    ++answered[i];
                } catch (const std::runtime_error&) {
                }
            }
        });
    }
    for (std::thread& one : operators) one.join();
    EXPECT_EQ(answered[0] + answered[1], mails);
    // The gifts add up to 10 * 20 = 200; a mail credited twice would show here even if the counts
    // were right.
    EXPECT_EQ(player.load()["get_jkp"], std::to_string(10 * mails));
}

// Separators and line breaks are kept unchanged, unlike in names. The large report has 7,000 times
// 9 bytes, 63,000 in all, and whole_report() ends each text with one more line break.
TEST_F(Accounts, AReportIsKeptWhole) {
    const std::string large = base::repeat("道具:,\n", 7'000);
    EXPECT_EQ(new_player().report("a:b,c\n★:")["OK_flag"], "1");
    EXPECT_EQ(new_player().report(large)["OK_flag"], "1");
    Store store = open_store();
    EXPECT_EQ(whole_report(store, 1), "a:b,c\n★:\n");
    EXPECT_EQ(whole_report(store, 2), large + "\n");
}

// Versions are compared part by part as numbers: 9 is less than 10, though as text "2.9" would
// come after "2.10".
TEST_F(Accounts, MaintenanceAndOldVersionsAreTurnedAway) {
    Player player = new_player();
    settings.server.required_version = "2.10";
    reopen();
    EXPECT_EQ(player.send(player.load_request("2.9"))["err"], "999");
    EXPECT_EQ(player.init()["err"], "999");
    EXPECT_EQ(player.send(player.load_request("2.10"))["err"], "0");

    settings.server.maintenance = true;
    reopen();
    EXPECT_EQ(player.load()["err"], "998");
    settings.server.maintenance_until = "202603011530";
    reopen();
    // With an end time set, the reply is this fixed body with err 99 in place of 998.
    EXPECT_EQ(player.post(player.load_request()), "date12=202603011530&err=99");
}

TEST_F(Accounts, NoticesComeFromTheSettingsAndGoToTheirPlatform) {
    const std::string file = folder.path() + "/settings.toml";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(file) << R"([server]
        notices = [{id = 5, text = "みんな"}, {id = 6, text = "1番", platform = 1, showings = 3},
                   {id = 7, text = "2番", platform = 2}])";
    settings = settings::load(file);
    reopen();
    // Notice 7 is for the other platform and is left out. Notice 5 names no showings and gets 1,
    // while 6 carries its 3.
    EXPECT_EQ(stranger().load()["serv_mes"], "5,みんな,1,1,6,1番,2,3,");

    // Each slip is refused when the settings are loaded, before a server runs on them; a comma in
    // a notice, for one, would shift every element after it in the list.
    for (const char* slip :
         {R"(notices = [{id = 1, text = "a,b"}])", "periods = []", R"(latest_version = "3")",
          R"(periods = [{start = "2026", name = "x"}])", "notices = [1]"}) {
        std::ofstream(file) << "[server]\n" << slip;
        EXPECT_THROW(settings::load(file), settings::Error) << slip;
    }
}

}  // namespace
}  // namespace server::testing
