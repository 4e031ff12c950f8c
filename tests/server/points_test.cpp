#include "protocol/points.h"
#include "server/content/content.h"
#include "tests/server/server_test.h"

namespace server::testing {
namespace {

using Credits = ServerTest;

// A new account has the first launch's bonus of 20 points. These endings earn 13 and 15.
const Ending earning_13{.total = 0, .days = 1, .points = 1'000'000};
const Ending earning_15{.total = 120, .days = 1, .points = 1'000'000};

TEST(PointsOfTheseEndings, AreWhatTheTestsSay) {
    EXPECT_EQ(protocol::points_for_run(earning_13.total, false, earning_13.days), 13);
    EXPECT_EQ(protocol::points_for_run(earning_15.total, false, earning_15.days), 15);
}

// Each ending claims a balance of a million, which is not taken either.
TEST_F(Credits, ARunsPointsAreCreditedOnceForTheResultThatStands) {
    const struct {
        const char* what;
        std::vector<Ending> endings;
        int balance;
    } cases[] = {
        {"sent once", {earning_13}, 33},
        {"sent again after a lost reply", {earning_13, earning_13, earning_13}, 33},
        {"played on from the save and ended again", {earning_13, earning_15}, 35},
        {"an earlier ending sent again from storage rolled back", {earning_13, earning_15, earning_13}, 33},
    };
    for (const auto& [what, endings, balance] : cases) {
        Player player = new_player();
        player.init();
        for (const Ending& ending : endings) EXPECT_EQ(player.write(ending)["err"], "0") << what;
        const Form reply = player.load();
        EXPECT_EQ(reply["my_jkp"], base::cat(balance)) << what;
        EXPECT_EQ(open_store().finishes_of(base::to_int(player.user)).size(), 1) << what;
    }
}

// A run's points spent on another run's starting items cannot be taken back by a poorer ending: were the
// debt forgiven, sending the first ending again would credit its points a second time, over and over.
TEST_F(Credits, AnEndingThatWouldTakeBackPointsAlreadySpentIsRefused) {
    Player player = new_player();
    player.init();
    const std::string first_run = player.run;
    ASSERT_EQ(player.write()["err"], "0");
    const int earned = protocol::points_for_run(Ending{}.total, false, Ending{}.days);
    const content::StartingItem& item = content::builtin().starting_items.front();
    ASSERT_EQ(player.init({.items = base::cat(item.item, " ")})["err"], "0");
    const std::string spent = base::cat(20 + earned - item.cost);
    ASSERT_LT(base::to_int(spent), earned);

    player.run = first_run;
    EXPECT_EQ(player.write(earning_13)["err"], "112");
    EXPECT_EQ(player.load()["my_jkp"], spent);
    // The first ending stands, and sending it again changes nothing.
    EXPECT_EQ(player.write()["err"], "0");
    EXPECT_EQ(player.load()["my_jkp"], spent);
    EXPECT_EQ(open_store().finishes_of(base::to_int(player.user)).size(), 1);
}

TEST_F(Credits, AResultSentAgainIsAnsweredAsBeforeAndRankedOnce) {
    Player other = new_player();
    other.play({.total = 5000});
    Player player = new_player();
    player.init();
    const Form first = player.write({.total = 3000});
    // The game sends it again at its next start, a day later.
    now += day;
    const Form again = player.write({.total = 3000});
    for (const char* key : {"err", "my_rank", "new_rank", "today_date", "rank1", "rank1_d"}) {
        EXPECT_EQ(again[key], first[key]) << key;
    }
    EXPECT_EQ(first["my_rank"], "2");
    EXPECT_EQ(records(again["rank1"], 11).size(), 2);
}

TEST_F(Credits, AClaimedBalanceBuysAndGrantsNothing) {
    Player player = new_player();
    player.init({.points = 1'000'000});
    player.write({.points = 1'000'000});
    EXPECT_EQ(player.reward(1'000'000)["err"], "112");
    EXPECT_EQ(player.load()["my_jkp"], "125");
    // What the balance cannot pay for is refused, whatever the game says it has.
    EXPECT_EQ(player.restart()["err"], "112");
    EXPECT_EQ(player.load()["my_jkp"], "125");
}

TEST_F(Credits, TheDailyBonusComesOnceADay) {
    Player player = new_player();
    player.load();
    // A game that counted the bonus again in its own balance.
    player.init({.points = 40});
    player.write({.total = 0, .days = 1, .points = 53});
    EXPECT_EQ(player.load()["my_jkp"], "33");
    now += day;
    EXPECT_EQ(player.load()["my_jkp"], "73");
    EXPECT_EQ(player.load()["my_jkp"], "73");
}

TEST_F(Credits, ARestartReplayedOrAResultResentFromStorageRolledBackCountsOnce) {
    Player player = restarted_twice();
    // The device's storage went back to before the restart, and the game sends the kept result again: the
    // ending stands once more, with its points once.
    player.write();
    player.write();
    EXPECT_EQ(player.load()["my_jkp"], "4405");
    EXPECT_EQ(player.restart()["my_jkp"], "300");
    EXPECT_EQ(player.restart()["my_jkp"], "300");
}

}  // namespace
}  // namespace server::testing
