/*
 * Plays runs through Player and checks the lists, ranks, records and averages that come back in
 * the replies. Small cases are played request by request, while large populations are put in with
 * add_results. A test moves time by adding to `now`, and calls reopen() after changing `settings`
 * so that the server runs with the change. Lists arrive as flat comma-separated text, from which
 * column() takes one field of each row, given the row's width and the field's index.
 */
#include <algorithm>

#include "tests/server/server_test.h"

namespace server::testing {
namespace {

using Rankings = ServerTest;

TEST_F(Rankings, AResultEntersEveryListWithItsDiary) {
    Player first = new_player();
    Player second = new_player();
    first.play({.total = 900, .heroine = 100, .diary = ""}, {.family = ""});
    const Form reply =
        second.play({.total = 1500, .heroine = 700, .speed = 600, .end_code = "1100001", .diary = "d#9"});

    // A row has eleven fields, beginning with the run's number and the total and ending with the
    // survival, heroine and speed scores and the date. The second run's survival score is 1500 -
    // 700 - 600 = 200. An empty family name leaves no blank before the given one.
    EXPECT_EQ(reply["rank1"],
              "2,1500,浜野 なぎさ,1100001,12,4,21,200,700,600,20260301,"
              "1,900,なぎさ,1800000,12,4,21,800,100,0,20260301,");
    // One diary for each row, in the order of its own list: the run with "d#9" leads by total but
    // comes second by survival score, hence ",d#9," below.
    EXPECT_EQ(reply["rank1_d"], "d#9,,");
    EXPECT_THAT(column(reply["rank2"], 8, 1), ElementsAre("800", "200"));
    EXPECT_EQ(reply["rank2_d"], ",d#9,");
    EXPECT_THAT(column(reply["rank3"], 8, 1), ElementsAre("700", "100"));
    // The first run has a speed score of 0 and is left out of this list.
    EXPECT_EQ(reply["rank4"], "2,600,浜野 なぎさ,1100001,12,4,21,20260301,");
    EXPECT_EQ(reply["today_date"], "20260301");
    EXPECT_EQ(first.load()["top_usr_id"], second.user);
    EXPECT_EQ(first.resume()["dam_dat"], "浜野 なぎさ,1500,なぎさ,900,");
}

TEST_F(Rankings, OnlyAPlayersBestOfThePeriodIsANewRank) {
    new_player().play({.total = 5000});
    Player player = new_player();
    // Total, rank, new rank. The order matters, as the player's own earlier runs count: 2000 comes
    // third behind 5000 and 3000. The second 3000 stands behind its equal and betters nothing, so
    // its new rank is 0. The 5000 ties with the other player's earlier one and comes second.
    const int cases[][3] = {{3000, 2, 2}, {2000, 3, 0}, {3000, 3, 0}, {5000, 2, 2}, {5001, 1, 1}};
    for (const auto& [total, rank, new_rank] : cases) {
        const Form reply = player.play({.total = total});
        EXPECT_EQ(fields(reply["my_rank"], reply["new_rank"]), fields(rank, new_rank)) << total;
    }
}

TEST_F(Rankings, ALaterEndingReplacesTheEarlier) {
    Player player = new_player();
    player.play({.total = 9000});
    // No new init(), so this result is for the same run and the 9000 is gone from the list.
    EXPECT_THAT(column(player.write({.total = 400})["rank1"], 11, 1), ElementsAre("400"));
    EXPECT_EQ(player.resume()["dam_true_all_num"], "2");  // the one result and the run resumed
    EXPECT_EQ(player.load()["pranking_dat"], "1,30,0 0 0 0 0 0 0,400,1,0,");
}

TEST_F(Rankings, SafetyModeAndUncountedRunsAreKeptButNotRanked) {
    Player player = new_player();
    // It is the start of the run that says which mode it is in.
    EXPECT_EQ(player.play({}, {.safety_mode = true})["my_rank"], "0");
    // The clock begins on 20260301. The next run has the right version but begins a day too early,
    // and ending it on the 2nd does not help; the one after begins in time but with version 2.2.
    // The last run of the test meets both conditions, though its result still says 2.2.
    settings.server.ranked_since = "20260302";
    settings.server.ranked_version = "2.3";
    reopen();
    player.init({.version = "2.3"});
    now += day;
    EXPECT_EQ(player.write()["my_rank"], "0");
    EXPECT_EQ(player.play({.points = 42})["my_rank"], "0");

    const Form reply = player.load();
    EXPECT_EQ(reply["rank1"] + reply["pranking_dat"], "");
    // The bonuses of two launches, and 105 points for each run.
    EXPECT_EQ(reply["my_jkp"], "375");
    EXPECT_EQ(player.play({}, {.version = "2.3"})["my_rank"], "1");
}

// The game shows the count before the rank that it reckons from the list, which is at most one past the list.
TEST_F(Rankings, TheParticipantsCountTheRunThatAsks) {
    Player first = new_player();
    EXPECT_EQ(first.init()["dam_true_all_num"], "1");
    EXPECT_EQ(first.resume()["dam_true_all_num"], "1");
    first.write({.total = 900});
    // One finished run and the one asking. The safety mode run below adds nothing, nor does this
    // one, which never ends.
    EXPECT_EQ(new_player().init()["dam_true_all_num"], "2");
    new_player().play({.total = 100}, {.safety_mode = true});
    EXPECT_EQ(new_player().resume()["dam_true_all_num"], "2");
}

TEST_F(Rankings, NobodyLeadsAListOfZeros) {
    Player player = new_player();
    player.play({.total = 0});
    EXPECT_EQ(player.load()["top_usr_id"], "0");
}

TEST_F(Rankings, RanksAgreeWithPlainCounting) {
    std::vector<int> totals;
    // Rounding down to a multiple of 3 and repeating remainders give many equal totals, and the
    // -200 makes some negative: i = 0 gives -200, i = 40 gives 1999.
    add_results(600, [&](int i, Result& result) {
        totals.push_back(result.scores.total = (i * i * 7) % 9000 / 3 * 3 - 200);
    });
    Store store = open_store();
    for (int i = 0; i < 600; ++i) {
        // Ahead are the higher totals and, among equals, the results entered earlier.
        const auto ahead = std::ranges::count_if(totals, [&](int total) { return total > totals[i]; }) +
                           std::count(totals.begin(), totals.begin() + i, totals[i]);
        ASSERT_EQ(store.rank_of({i + 1, 1, totals[i]}), ahead + 1) << totals[i];
    }
}

TEST_F(Rankings, LongListsAreCutOrSampledAndStayFresh) {
    // Scores come in threes, so that samples fall among equals. "n0" is first, "n1" second, and so on.
    add_results(30'600, [](int i, Result& result) { result.scores.total = 20'000 - i / 3; });
    Player player = new_player();
    const Form live = player.resume();
    const Fields names = column(live["dam_dat"], 2, 0);
    ASSERT_EQ(names.size(), 1100);
    // Position in the list and the rank found there. The first 1000 are complete; then come every
    // 100th up to 5000, every 250th up to 10000 and every 500th up to 30000, which makes 1000 + 40
    // + 20 + 40 = 1100.
    const int ranks[][2] = {{1, 1},       {1000, 1000},  {1001, 1100},  {1040, 5000},
                            {1041, 5250}, {1060, 10000}, {1061, 10500}, {1100, 30000}};
    for (const auto& [position, rank] : ranks) EXPECT_EQ(names[position - 1], base::cat("n", rank - 1));
    EXPECT_EQ(live["dam_true_all_num"], "30601");

    // 96 results are higher and three equal ones are earlier, so this one ranks 100th, just past
    // the 99 listed.
    const Fields listed = column(player.play({.total = 19'968})["rank1"], 11, 0);
    EXPECT_EQ(listed.size(), 99);
    EXPECT_EQ(listed.back(), "99");
    // Behind the 96 results of 19,969 or more, so 97th, at index 96.
    const Form reply = player.play({.total = 19'969});
    EXPECT_EQ(column(reply["rank1"], 11, 0).at(96), player.run);
    // The two runs just played push the rest down by two, so rank 30000 passes from n29999 to
    // n29997.
    EXPECT_EQ(column(player.resume()["dam_dat"], 2, 0).back(), "n29997");
}

TEST_F(Rankings, ANewPeriodStartsEmptyAndFixesTheOldRanks) {
    settings.server.periods.push_back({"202603011300", "第2期"});
    reopen();
    Player player = new_player();
    player.play({.total = 1000});
    new_player().play({.total = 2000});
    Form reply = player.load();
    EXPECT_EQ(reply["rankreset_time"], "202601010000,第1期,");
    EXPECT_EQ(reply["pro_rec"], "40,55,9000,2,0,4,0,2,1,1000,");

    now += hour;
    reply = player.load();
    EXPECT_EQ(reply["rankreset_time"], "202601010000,第1期,202603011300,第2期,");
    EXPECT_EQ(fields(reply["ranktarget_no"], reply["rank1"], reply["fixed_rank_info"]), fields(2, "", "2,1"));

    player.play({.total = 10});
    reply = player.load();
    EXPECT_EQ(reply["fixed_rank_info"], "");
    // The closed period's rank of 2 is now the best rank, and the provisional figures are those of
    // the new period: rank 1 with 10 points.
    EXPECT_EQ(reply["pro_rec"], "40,55,9000,2,2,4,1,1,2,10,");
}

// A launch ranks the best result of each of the player's periods, and of equal totals the first, which is
// ahead of the later one.
TEST_F(Rankings, ALaunchRanksTheFirstOfThePlayersBestInEachPeriod) {
    settings.server.periods.push_back({"202603011300", "第2期"});
    reopen();
    new_player().play({.total = 3000});
    Player player = new_player();
    // The other player's 3000 came earlier, so the two of 3000 here rank second and third, and the
    // second is the one to report.
    for (const int total : {1000, 3000, 3000, 2000}) player.play({.total = total});
    const auto placings = [&] {
        const std::vector<std::string> record = base::split(player.load()["pro_rec"], ",");
        // The best rank and its period, then the provisional rank, its period and its score.
        return fields(record.at(4), record.at(6), record.at(7), record.at(8), record.at(9));
    };
    EXPECT_EQ(placings(), fields(0, 0, 2, 1, 3000));

    now += hour;
    player.play({.total = 500});
    new_player().play({.total = 600});
    EXPECT_EQ(placings(), fields(2, 1, 2, 2, 500));
}

TEST_F(Rankings, GradesAddUpToThePlayerScoreAndTheGoodPlayerRanking) {
    new_player().play({.total = 120'000});
    Player player = new_player();
    // Two pairs on either side of a grade's limit: 105,000 and 104,999 fall in the first and
    // second grades, 15,000 and 14,999 in the seventh and eighth.
    for (const int total : {105'000, 104'999, 15'000, 14'999}) player.play({.total = total});
    Form reply = player.load();
    EXPECT_EQ(reply["eva"], "0");
    EXPECT_THAT(records(reply["eva_dat"], 2).back(), ElementsAre("37499", "30"));

    // The fifth run brings the sum to 300,000, so the average in `pranking_dat` is exactly 60000.
    player.play({.total = 60'002, .end_code = "1100001"});
    reply = player.load();
    EXPECT_EQ(reply["prank_his"], "1 1 0 1 0 0 1 1");
    EXPECT_EQ(fields(reply["eva"], reply["eva_dat"]), fields(70, ""));
    EXPECT_EQ(reply["pranking_dat"], "2,348,1 1 0 1 0 0 1,60000,5,1,1,110,1 0 0 0 0 0 0,120000,1,0,");
}

TEST_F(Rankings, RealAveragesReplaceTheAuthoredOnesOnceThereAreEnough) {
    const auto typical = [](int i, Result& result) {
        result.days = i % 2 == 0 ? 50 : 100;
        result.end_code = i % 2 == 0 ? "1100001" : "1800000";
        result.scores.heroine = 3000;
        result.abilities = {200, 20, 30, 10 + i % 2 * 10, 0};
    };
    const std::string authored = stranger().load()["av"];
    add_results(199, typical);
    EXPECT_EQ(stranger().load()["av"], authored);

    // add_results counts from 0 again, so the index is fixed at 1 to make this an odd result. That
    // gives 100 of each kind, and the fourth ability averages 15 from 10 and 20.
    add_results(1, [&](int, Result& result) { typical(1, result); });
    const Form reply = stranger().load();
    EXPECT_EQ(reply["av"], "1.5,0.15,0.3,0.05,-0.15,45,50,0,0,200,20,30,15,1");
    EXPECT_EQ(reply["ma"], "201,21,31,20,2");
}

// They are the day's: a server that takes them later in the day, as a process started then does, or another
// process sharing the database, gives the same as one that took them in the morning.
TEST_F(Rankings, TheAveragesAreTheSameAllDayWhicheverServerTakesThem) {
    add_results(200, [](int, Result& result) {
        result.days = 20;
        result.abilities = {200, 20, 30, 20, 0};
    });
    const Form morning = stranger().load();
    // Its 40 days differ from the 20 of the others, so the averages would move if it were taken
    // in.
    new_player().play({.days = 40});
    reopen();
    const Form later = stranger().load();
    EXPECT_EQ(fields(later["av"], later["ma"]), fields(morning["av"], morning["ma"]));
    // The next day's take that run in.
    now += day;
    EXPECT_NE(stranger().load()["av"], morning["av"]);
}

}  // namespace
}  // namespace server::testing
