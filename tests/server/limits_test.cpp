// Nothing that one player or one machine sends makes the server keep, or send to everyone, more than an
// honest game would.
#include "base/text.h"
#include "protocol/result_texts.h"
#include "tests/server/honest_diary.h"
#include "tests/server/server_test.h"

namespace server::testing {
namespace {

class Limits : public ServerTest {
protected:
    // A player whose requests come from this address, as the front end tells it.
    Player from(std::string address) {
        // The address is captured by value because the function outlives this call. The service is
        // looked up at each request, so a player goes on working after `reopen()`. The request
        // comes in as const, hence the copy that takes the address.
        return {[this, address](const Post& post) {
            Post sent = post;
            sent.address = address;
            return service->answer(sent).body();
        }};
    }

    // The diary kept with a run's result, if it has one.
    std::optional<std::string> diary_kept(const std::string& run) {
        // A result whose diary is empty gives an empty text; no value at all means that the run
        // has no result.
        for (const base::SqlRow& row : open_store().rows_of("results")) {
            if (row["run"].as_int() == std::stoi(run)) return row["diary"].text();
        }
        return std::nullopt;
    }
};

// The longest record that the game writes on the last day of a run of so many days, so many times.
std::string diary_of(int days, int records = protocol::most_diary_records) {
    // For 12 days the record ends in "#d#13#t#23#h#20159", as 14 * 1440 - 1 = 20'159. Even 100'000
    // days stay well within an int.
    const std::string record =
        base::cat("a#di#a_id2#di_co#w#3#時間帯id#2#g#5#d#", days + 1, "#t#23#h#", (days + 2) * 1440 - 1);
    std::vector<std::string> diary(static_cast<std::size_t>(records), record);
    return base::join(diary, " ");
}

// What a reply may grow to against one with the longest honest diaries in every ranked row.
constexpr double most_growth = 1.5;

TEST_F(Limits, ADiaryOrHistoryLongerThanTheRunCouldWriteIsRefusedAndNothingKept) {
    // Each character takes three bytes, so this is 7998 bytes.
    const std::string attack = base::repeat("漢", 2666);  // as long as a diary could be before
    struct Case {
        std::string name;
        Ending ending;
        bool is_kept;
    };
    const auto ending = [](int days, std::string diary, std::string history = "") {
        return Ending{.days = days, .diary = std::move(diary), .history = std::move(history)};
    };
    // The cases stand on both sides of each bound: the longest diary or history for the claimed
    // days is taken, and one byte or one record more is refused. Being short is not enough, as the
    // text must also have the form of a diary.
    const Case cases[] = {
        {"the longest diary of 12 days", ending(12, diary_of(12)), true},
        {"of 100000 days", ending(100'000, diary_of(100'000)), true},
        {"one byte more", ending(12, diary_of(12) + "9"), false},
        {"a record more", ending(12, diary_of(12, protocol::most_diary_records + 1)), false},
        {"shorter, but not a diary", ending(12, base::repeat("漢", 100)), false},
        {"a key that the game never writes", ending(12, "a#do_eat#d#3#x#1"), false},
        {"as long as one was taken before", ending(12, attack), false},
        {"the longest history", ending(12, "", std::string(protocol::longest_history(12), 'x')), true},
        {"a byte more", ending(12, "", std::string(protocol::longest_history(12) + 1, 'x')), false},
    };
    Player player = new_player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a run of its own, so a result found for it cannot come from the case
        // before.
        player.init();
        EXPECT_EQ(player.write(c.ending)["err"], c.is_kept ? "0" : "112");
        const std::optional<std::string> kept = diary_kept(player.run);
        // Stops the test at a mismatch. The next check passes over a refused result, which has no
        // diary to compare.
        ASSERT_EQ(kept.has_value(), c.is_kept);
        if (kept) {
            EXPECT_EQ(*kept, c.ending.diary);
        }
    }
}

// A result may claim a hundred thousand days, and so the longest history, as often as it likes: of one
// account's day, the histories of ten such results are kept, and then the results without them.
TEST_F(Limits, AnAccountsResultsOfADayKeepTheRoomOfTenLongestHistories) {
    constexpr int most_days = 100'000;
    const std::string longest(protocol::longest_history(most_days), 'x');
    // Lists the length of each result's history, with 0 for a result that was kept without one.
    const auto histories_kept = [&] {
        std::vector<std::size_t> sizes;
        for (const base::SqlRow& row : open_store().rows_of("results"))
            sizes.push_back(row["diagnostics"].text().size());
        return sizes;
    };
    Player player = new_player();
    Player other = new_player();
    for (int i = 0; i < 12; ++i) {
        player.init();
        // Every write is answered as a success, also the two whose histories are dropped.
        ASSERT_EQ(player.write({.days = most_days, .history = longest})["err"], "0") << i;
    }
    other.init();
    ASSERT_EQ(other.write({.days = most_days, .history = longest})["err"], "0");
    now += day;
    player.init();
    ASSERT_EQ(player.write({.days = most_days, .history = longest})["err"], "0");

    // The first account's twelve results come first, ten with the history and two without. Then
    // come the other account's, whose room is its own, and the one written a day later, when there
    // is room again.
    std::vector<std::size_t> expected(10, longest.size());
    expected.insert(expected.end(), {0, 0, longest.size(), longest.size()});
    EXPECT_THAT(histories_kept(), ::testing::ElementsAreArray(expected));
    // 12 results of the first day and 1 of the next: losing the history costs no result.
    EXPECT_EQ(open_store().finishes_of(base::to_int(player.user)).size(), 13);
}

TEST_F(Limits, AReportLongerThanTheGameWritesIsRefusedAndNotKept) {
    Player player = new_player();
    EXPECT_EQ(player.report(std::string(protocol::longest_report + 1, 'x'))["OK_flag"], "0");
    EXPECT_TRUE(open_store().reports(10).empty());
    EXPECT_EQ(player.report(std::string(protocol::longest_report, 'x'))["OK_flag"], "1");
    EXPECT_EQ(open_store().reports(10).size(), 1U);
}

TEST_F(Limits, TheEleventhReportOfADayIsRefused) {
    Player player = new_player();
    // The limit is per account and day: ten reports pass, another account still has its own ten,
    // and a day later the first may write again. That leaves 10 + 1 + 1 = 12 kept.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(player.report("a")["OK_flag"], "1") << i;
    const Form eleventh = player.report("a");
    EXPECT_EQ(eleventh["OK_flag"], "0");
    EXPECT_EQ(eleventh["err"], "3");
    EXPECT_EQ(new_player().report("another's")["OK_flag"], "1");
    now += day;
    EXPECT_EQ(player.report("a")["OK_flag"], "1");
    EXPECT_EQ(open_store().reports(10).size(), 12U);
}

TEST_F(Limits, AnAddressOpensThirtyAccountsAnHour) {
    const auto opens = [&](const std::string& address) {
        // A new player has no account yet, so each load opens one, and only a load that succeeds
        // may hand out a device_id.
        Player player = from(address);
        const Form reply = player.load();
        EXPECT_EQ(reply.has("device_id"), reply["err"] == "0");
        return reply["err"] == "0" ? "" : reply["err"];
    };
    for (int i = 0; i < 30; ++i) ASSERT_EQ(opens("203.0.113.7"), "") << i;
    EXPECT_EQ(opens("203.0.113.7"), "3");
    EXPECT_EQ(opens("2001:db8::7"), "");
    // The game's built-in servers know no address, and have one player.
    for (int i = 0; i < 31; ++i) ASSERT_EQ(opens(""), "") << i;
    // The hour is exact: one second before its end the address is still refused, and at its end it
    // may open accounts again.
    now += hour - 1;
    EXPECT_EQ(opens("203.0.113.7"), "3");
    now += 1;
    EXPECT_EQ(opens("203.0.113.7"), "");
    // 30 from the first address, 1 from the second, 31 without an address and 1 after the hour.
    // The refused loads added no account.
    EXPECT_EQ(open_store().count_of("accounts"), 30 + 1 + 31 + 1);

    // Zero turns the limit off, so the 31st account from one address is opened too.
    settings.server.accounts_per_address_an_hour = 0;
    reopen();
    for (int i = 0; i < 31; ++i) ASSERT_EQ(opens("198.51.100.1"), "") << i;
}

TEST_F(Limits, OneAccountsLongestResultsKeepTheRepliesWithinTheirBound) {
    constexpr int rows = 99;
    // A lower place has a higher total: place 0 has 100'000, with 25'000 each for the heroine and
    // the speed.
    const auto ending = [](int place, int days, const std::string& diary) {
        const int total = 100'000 - place;
        return Ending{.total = total,
                      .heroine = total / 4,
                      .speed = total / 4,
                      .end_code = "1100001",
                      .days = days,
                      .diary = diary};
    };
    add_results(rows, [&](int i, Result& result) {
        const Ending end = ending(i, honest_days, std::string(honest_diary));
        result.scores = {end.total, end.total - end.heroine - end.speed, end.heroine, end.speed};
        result.end_code = end.end_code;
        result.days = end.days;
        result.diary = end.diary;
    });
    // Both honest sizes are measured before the attacker plays, so they are a baseline of the same
    // ranks filled with ordinary diaries.
    const std::size_t honest_load = new_player().post(Player().load_request()).size();
    Player honest = new_player();
    honest.init();
    const std::size_t honest_write = honest.post(honest.write_request(ending(rows, 1, ""))).size();

    constexpr int most_days = 100'000;
    const std::string longest = diary_of(most_days);
    const std::string attack = base::repeat("漢", 2666);
    Player attacker = new_player();
    std::string first_run;
    for (int i = 0; i < rows; ++i) {
        attacker.init();
        if (i == 0) first_run = attacker.run;
        // Places from -1000 on have totals of 101'000 down to 100'902, above every honest one, so
        // these results take over the ranks.
        Ending end = ending(i - 1000, most_days, attack);
        ASSERT_EQ(attacker.write(end)["err"], "112");
        end.diary = longest;
        // The same run is accepted after its refusal: a refused result does not use up the run.
        ASSERT_EQ(attacker.write(end)["err"], "0");
    }
    const std::string load = new_player().post(Player().load_request());
    // Makes sure that the attacker's first and best run really leads the ranking; otherwise the
    // sizes compared below would say nothing. The encoded comma ends the number, so a longer one
    // that starts alike does not match.
    EXPECT_THAT(load, ::testing::HasSubstr(base::cat("rank1=", first_run, "%2C")));
    EXPECT_LE(static_cast<double>(load.size()), most_growth * static_cast<double>(honest_load));
    attacker.init();
    const std::size_t write = attacker.post(attacker.write_request(ending(rows, 1, ""))).size();
    EXPECT_LE(static_cast<double>(write), most_growth * static_cast<double>(honest_write));
}

}  // namespace
}  // namespace server::testing
