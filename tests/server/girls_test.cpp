#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "server/content/content.h"
#include "server/girls.h"
#include "tests/server/server_test.h"

namespace server::testing {
namespace {

using ::testing::HasSubstr;
using Girls = ServerTest;

// Runs of the survival player (club, days, and her maxima at the end): the strongest for their days of 150
// runs, 15 of each club.
TEST(AbilityCeiling, HoldsWhatTheSurvivalPlayerReaches) {
    const struct {
        int club, days, stamina, strength, agility;
    } reached[] = {
        {1, 10, 198, 32, 44},   {3, 11, 209, 36, 36},  {4, 9, 164, 37, 23},   {4, 153, 402, 101, 65},
        {6, 171, 441, 99, 100}, {1, 201, 458, 93, 88}, {3, 201, 458, 97, 88}, {9, 201, 422, 87, 91},
    };
    for (const auto& run : reached) {
        const AbilityCeiling ceiling = ability_ceiling(run.days);
        EXPECT_LE(run.stamina, ceiling.stamina) << run.club << " " << run.days;
        EXPECT_LE(run.strength, ceiling.strength) << run.club << " " << run.days;
        EXPECT_LE(run.agility, ceiling.agility) << run.club << " " << run.days;
    }
    // What the first days allow is far from the top of what a request may carry.
    EXPECT_LT(ability_ceiling(12).stamina, 400);
    EXPECT_LT(ability_ceiling(12).strength, 100);
    EXPECT_LT(ability_ceiling(12).agility, 100);
    // A run that claims to have lasted for ever gains no more than one of a year.
    EXPECT_EQ(ability_ceiling(100'000).strength, ability_ceiling(365).strength);
    EXPECT_LT(ability_ceiling(365).strength, 1000);
}

int first_weapon() {
    return *content::builtin().weapons.begin();
}

int first_armour() {
    return *content::builtin().armours.begin();
}

// The result counts whatever her victory says; only her place at the altar depends on it.
TEST_F(Girls, AVictorIsPlacedOnlyWithAVictoryThatHerRunCanHaveWon) {
    const AbilityCeiling most = ability_ceiling(12);
    const std::string worn = base::cat(first_weapon(), " ", first_armour());
    const struct {
        const char* what;
        std::string girl;  // empty for the one that the run was handed
        int stamina, strength, agility;
        std::string equipment;
        bool placed;
    } cases[] = {
        {"as the rules allow", "", most.stamina, most.strength, most.agility, worn, true},
        {"bare-handed", "", 250, 60, 50, "0 0", true},
        {"over another girl", "999", 250, 60, 50, worn, false},
        {"too much stamina", "", most.stamina + 1, 60, 50, worn, false},
        {"too strong", "", 250, most.strength + 1, 50, worn, false},
        {"too agile", "", 250, 60, most.agility + 1, worn, false},
        {"all at the top", "", 100'000, 100'000, 100'000, worn, false},
        {"armour for a weapon", "", 250, 60, 50, base::cat(first_armour(), " 0"), false},
        {"a weapon for armour", "", 250, 60, 50, base::cat("0 ", first_weapon()), false},
        {"no such item", "", 250, 60, 50, "9998 0", false},
    };
    int newest = content::first_real_girl - 1;
    for (const auto& victory : cases) {
        Player player = new_player();  // one a day each
        player.init();
        std::string field =
            player.victory(victory.stamina, victory.strength, victory.agility, victory.equipment);
        if (!victory.girl.empty()) field = victory.girl + field.substr(field.find(','));
        const Form reply = player.write({.victory = field});
        EXPECT_EQ(reply["err"], "0") << victory.what;
        EXPECT_NE(reply["my_rank"], "0") << victory.what;
        if (victory.placed) ++newest;
        Store store = open_store();
        EXPECT_EQ(std::max(newest_story_girl(store), content::first_real_girl - 1), newest) << victory.what;
    }
}

TEST_F(Girls, APlayerPlacesOneADay) {
    Player player = new_player();
    for (int run = 0; run < 3; ++run) {
        player.init();
        player.write({.victory = player.victory(250, 60, 50)});
    }
    now += day;
    player.init();
    player.write({.victory = player.victory(250, 60, 50)});
    Store store = open_store();
    EXPECT_EQ(newest_story_girl(store), content::first_real_girl + 1);
}

// A restart takes the victorious result back, but not the girl that it placed: she still counts for her day.
TEST_F(Girls, ARestartDoesNotFreeTheDaysPlace) {
    Player player = new_player();
    give_points(player, 8280);
    player.init();
    ASSERT_EQ(player.write({.victory = player.victory(250, 60, 50)})["err"], "0");
    ASSERT_EQ(player.restart()["err"], "0");
    player.init();
    ASSERT_EQ(player.write({.victory = player.victory(250, 60, 50)})["err"], "0");
    {
        Store store = open_store();
        EXPECT_EQ(newest_story_girl(store), content::first_real_girl);
    }
    now += day;
    player.init();
    player.write({.victory = player.victory(250, 60, 50)});
    Store store = open_store();
    EXPECT_EQ(newest_story_girl(store), content::first_real_girl + 1);
}

// A server whose SQLite database is kept in memory where the system offers a folder there: a flood tests what
// the server keeps, not how fast a disk syncs. PostgreSQL's cluster stays where it is.
class Flood : public ServerTest {
protected:
    Flood() {
        if (database.is_postgres() || !std::filesystem::is_directory("/dev/shm")) return;
        memory.emplace("/dev/shm");
        const Options options{memory->path(), settings, [this] { return now; }, 1, ""};
        service.emplace(options, open_stores(options));
    }

    Store flood_store() const { return memory ? Store(memory->path()) : open_store(); }

    std::optional<ScratchFolder> memory;
};

// Forty accounts send 10,000 victories, eight at a time, of every kind that the rules refuse and of one that
// they allow: they take one number a day each, and a player's own victory after them is placed and met.
TEST_F(Flood, TenThousandHostileVictorsLeaveHonestHeroinesPlaceable) {
    constexpr int attackers = 40;
    constexpr int threads_at_once = 8;
    const int victories = 10'000;
    const int handed = content::builtin().story_girls.front().number;
    std::vector<Player> players;
    for (int i = 0; i < attackers; ++i) players.push_back(new_player());
    // Their runs, as the server would have started them, with the girl that it handed each; and full boards,
    // which their results do not reach, so that the replies are built once.
    std::vector<int> runs;
    {
        Store store = flood_store();
        store.transaction([&] {
            for (int i = 0; i < 100; ++i) {
                store.add_result({.run = store.add_run({.user = 500}),
                                  .user = 500,
                                  .period = 1,
                                  .end_code = "1800000",
                                  .scores = {5000, 2000, 2000, 1000},
                                  .days = 12});
            }
            for (int i = 0; i < victories; ++i) {
                runs.push_back(store.add_run({.user = base::to_int(players[i % attackers].user),
                                              .version = 202,
                                              .start_date = 20260301,
                                              .story_girl = handed}));
            }
        });
    }
    const std::string worn = base::cat(first_weapon(), " 0");
    // Of every fourth kind: all at the top, over a girl that the run did not meet, with equipment that
    // nobody owns, and as the rules allow.
    const auto victory = [&](int i) {
        Player player = players[i % attackers];
        player.girl = base::cat(handed);
        switch (i / attackers % 4) {
            case 0:
                return player.victory(100'000, 100'000, 100'000, worn);
            case 1:
                player.girl = "1";
                return player.victory(250, 60, 50, worn);
            case 2:
                return player.victory(250, 60, 50, "9998 9998");
            default:
                return player.victory(250, 60, 50, worn);
        }
    };
    const auto started = std::chrono::steady_clock::now();
    std::atomic<int> refused = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < threads_at_once; ++thread) {
        threads.emplace_back([&, thread] {
            for (int i = thread; i < victories; i += threads_at_once) {
                Player player = players[i % attackers];
                player.run = base::cat(runs[i]);
                const protocol::Request request = player.write_request({.total = 0, .victory = victory(i)});
                if (service->answer({"qor_base.php", body_of(request), ""}).own["err"] != "0") ++refused;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::cout << victories << " victories in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s\n";
    EXPECT_EQ(refused, 0);
    {
        Store store = flood_store();
        EXPECT_EQ(newest_story_girl(store), content::first_real_girl + attackers - 1);
    }

    Player honest = new_player();
    honest.init();
    honest.write({.victory = honest.victory(250, 60, 50)});
    const int hers = content::first_real_girl + attackers;
    EXPECT_THAT(honest.load()["ev_jk_name"], HasSubstr(base::cat(",", hers, ",浜野 なぎさ")));
    // The newest girls are the ones that runs meet.
    bool is_met = false;
    for (int run = 0; run < 40 && !is_met; ++run)
        is_met = new_player().init()["jk"].starts_with(base::cat(hers, ","));
    EXPECT_TRUE(is_met);
}

// The numbers have four digits and are never given twice. When the last is given, victors are no longer
// placed, but their results count, and runs meet girls of every number, not only the last ones for good.
TEST_F(Girls, WhenTheNumbersHaveRunOutResultsStillCountAndRunsMeetAllGirls) {
    {
        Store store = open_store();
        store.transaction([&] {
            for (int number = content::first_real_girl; number <= 9999; ++number) {
                store.save_girl(100'000 + number,
                                {.number = number,
                                 .name = base::cat("浜野 n", number),
                                 .stamina = 250,
                                 .strength = 60,
                                 .agility = 50},
                                20260301);
            }
        });
    }
    Player victor = new_player();
    victor.init();
    const Form reply = victor.write({.victory = victor.victory(250, 60, 50)});
    EXPECT_EQ(reply["err"], "0");
    EXPECT_NE(reply["my_rank"], "0");
    {
        Store store = open_store();
        EXPECT_EQ(newest_story_girl(store), 9999);
    }
    int older = 0;
    for (int run = 0; run < 20; ++run) {
        if (base::to_int(base::split(victor.init()["jk"], ",").front()) < 9990) ++older;
    }
    EXPECT_GT(older, 10);
}

}  // namespace
}  // namespace server::testing
