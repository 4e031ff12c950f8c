/*
 * Takes runs from their start to an ending, a restart or a reward through the service, and checks
 * what later replies tell of them. The balances follow from the launch bonus, the points given by
 * mail and those each ending earns, while the figure that the game claims is sent along to show
 * that it does not count. Other tests follow what one run leaves for the next: rivals, remains and
 * the story girl.
 */
#include <set>

#include "protocol/points.h"
#include "server/content/content.h"
#include "tests/server/server_test.h"

namespace server::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Runs = ServerTest;

// Each item is followed by a blank, the last one too. It takes the same first entries as
// price_of_offers, so equal counts give a list and its price.
std::string offered_items(int count) {
    std::string items;
    for (int i = 0; i < count; ++i) items += base::cat(content::builtin().starting_items.at(i).item, " ");
    return items;
}

int price_of_offers(int count) {
    int price = 0;
    for (int i = 0; i < count; ++i) price += content::builtin().starting_items.at(i).cost;
    return price;
}

// A new account has the first launch's bonus of 20 points.
TEST_F(Runs, AStartPaysForItsStartingItemsFromTheServersBalanceAndStoresBothCounts) {
    Player player = new_player();
    give_points(player, 480);
    // The claim of 5 neither limits the purchase nor becomes the balance: the price comes off 20 +
    // 480 = 500.
    EXPECT_EQ(player.init({.points = 5, .items = offered_items(2)})["err"], "0") << offered_items(2);
    const int left = 500 - price_of_offers(2);
    EXPECT_EQ(player.load()["standard_rec"], base::cat(left, ",,0,0,7,,2,0,0,0,0"));

    // A balance claimed beyond the server's buys nothing.
    const struct {
        int claim;
        std::string items;
    } refused[] = {{1'000'000, offered_items(8)}, {1'000'000, "9998 "}};
    for (const auto& [claim, items] : refused) {
        EXPECT_EQ(player.init({.points = claim, .items = items})["err"], "112") << items;
    }
    EXPECT_EQ(player.init({.points = 1'000'000})["err"], "0");
    EXPECT_EQ(player.load()["my_jkp"], base::cat(left));
}

TEST_F(Runs, ABlankGivenNameIsReplaced) {
    Player player = new_player();
    const std::string name = player.init({.given = " 　"})["new_name"];
    EXPECT_THAT(name, ::testing::MatchesRegex("浜野 [^ ]+"));
    // One name in the column also shows that the run was ranked once, under the name the reply
    // gave.
    EXPECT_THAT(column(player.write()["rank1"], 11, 2), ElementsAre(name));
}

TEST_F(Runs, ANewServerHasAStoryGirlRivalsAndRemains) {
    Player player = stranger();
    // The names are loaded before the run starts, since the girl it meets must be among those
    // already told.
    const std::string names = player.load()["ev_jk_name"];
    const Form reply = player.init({.rival_mode = true});

    const Fields girl = base::split(reply["jk"], ",");
    ASSERT_EQ(girl.size(), 6);
    EXPECT_EQ(base::split(girl[1], " ").size(), 2);
    EXPECT_THAT(names, HasSubstr(girl[0] + "," + girl[1]));

    const Fields rivals = column(reply["btr_data"], 15, 1);
    const Fields remains = column(reply["drop_item"], 5, 0, " ");
    EXPECT_EQ(rivals.size(), 12);
    EXPECT_FALSE(remains.empty());
    // The game drops a rival whose id it has seen, and the remains of any rival.
    std::set<std::string> ids(rivals.begin(), rivals.end());
    // The set drops duplicates, so its size reaches the sum of both lists only if no id occurs
    // twice, within a list or across them.
    ids.insert(remains.begin(), remains.end());
    EXPECT_EQ(ids.size(), rivals.size() + remains.size());
}

TEST_F(Runs, OtherPlayersBecomeRivalsAndRemains) {
    Player other = new_player();
    other.play({.total = 900, .left_behind = "0 31"}, {.family = "", .given = "みお"});
    other.play({.total = 100});
    Player player = new_player();
    player.play({.total = 5000, .left_behind = "12 0"});

    const Form reply = player.init({.rival_mode = true});
    // After the 15 fields of the other player's better run, the second rival's id already starts
    // with 999: neither that player's run of 100 nor the viewer's own 5000 comes next.
    EXPECT_THAT(reply["btr_data"],
                StartsWith("1,1,名も無き みお,1800000,12,21,-1,126,210,150,42,30,39,15,4,2,999"));
    EXPECT_EQ(records(reply["btr_data"], 15).size(), 12);
    // The two blanks enclose the empty family name, which stays empty here though the rivals' list
    // fills it in.
    EXPECT_THAT(reply["drop_item"], StartsWith("1  みお 0 31 999"));
}

TEST_F(Runs, AVictorSucceedsTheStoryGirlOnceHerNameIsKnown) {
    Player early = new_player();
    Player victor = new_player();
    victor.init();
    victor.write({.victory = victor.victory(250, 60, 50)});
    // The run played on from its save and ended again: she keeps her number.
    victor.write({.total = 1200, .victory = victor.victory(260, 60, 50)});

    // This start must come before the load below: early last launched before the victory and has
    // not been told the new name.
    EXPECT_THAT(early.init()["jk"], ::testing::Not(StartsWith("1000,")));
    const std::string names = early.load()["ev_jk_name"];
    EXPECT_THAT(names, EndsWith(",1000,浜野 なぎさ"));
    EXPECT_THAT(names, ::testing::Not(HasSubstr("1001")));
    EXPECT_EQ(early.init()["jk"], "1000,浜野 なぎさ,260,60,50,44 0");
}

TEST(Points, FollowTheTotalScore) {
    // Total, escaped as 0 or 1, days, and the points due. With a total of 1000 and no escape, the
    // fifth day raises 88 to 105.
    const int cases[][4] = {{0, 0, 1, 13},       {101, 1, 9, 13},     {1000, 0, 4, 88},
                            {1000, 0, 5, 105},   {1001, 1, 9, 101},   {15000, 1, 9, 225},
                            {30000, 1, 9, 300},  {40001, 1, 9, 326},  {100'000, 1, 9, 475},
                            {90'000, 0, 9, 500}, {200'000, 1, 9, 500}};
    for (const auto& [total, escaped, days, points] : cases) {
        EXPECT_EQ(protocol::points_for_run(total, escaped != 0, days), points) << total;
    }
}

TEST_F(Runs, ARestartIsChargedOnceAnEndingAndWithdrawsTheResult) {
    Player player = restarted_twice();
    const Form reply = player.load();
    EXPECT_EQ(fields(reply["my_jkp"], reply["rank1"], reply["pranking_dat"]), fields(4300, "", ""));

    // The new ending earns 105 and can be charged again: 4300 + 105 - 4105 = 300. The claimed
    // 100'000 has no effect.
    player.write({.points = 100'000});
    EXPECT_EQ(player.restart()["my_jkp"], "300");
}

TEST_F(Runs, ARestartNeedsADeathAndThePrice) {
    Player player = new_player();
    // With the bonus this makes 3999, chosen so that the last restart below falls one point short.
    give_points(player, 3979);
    player.init({.points = 9000});
    EXPECT_EQ(player.restart()["err"], "112");
    player.write({.end_code = "1100001", .points = 9000});
    EXPECT_EQ(player.restart()["err"], "112");
    // Played on and ended again: the escape's 88 points give way to the death's 105.
    player.write({.points = 9000});
    // The balance is 3999 + 88 - 88 + 105 = 4104, while a restart costs 4000 and the ending's 105.
    EXPECT_EQ(player.restart()["err"], "112");
    const Form reply = player.load();
    EXPECT_EQ(reply["my_jkp"], "4104");
    EXPECT_EQ(records(reply["rank1"], 11).size(), 1);
}

TEST_F(Runs, RewardsAreTheTitlesOrOnceTheLastRunsAndCapped) {
    settings.server.rewards_per_day = 3;
    reopen();
    Player player = new_player();
    player.play();
    // Points asked for and the error expected, in order. The two refusals with 112 do not count
    // towards the cap of 3, and the balance ends at 20 + 105 + 100 + 105 + 100 = 430.
    const int cases[][2] = {{100, 0}, {104, 112}, {105, 0}, {105, 112}, {100, 0}, {100, 3}};
    for (const auto& [points, err] : cases) EXPECT_EQ(player.reward(points)["err"], base::cat(err)) << points;
    EXPECT_EQ(player.load()["my_jkp"], "430");

    // A refusal does not use the run's reward up.
    player.play();
    EXPECT_EQ(player.reward(105)["err"], "3");
    now += day;
    EXPECT_EQ(player.reward(105)["err"], "0");
}

}  // namespace
}  // namespace server::testing
