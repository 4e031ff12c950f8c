// A run ends and the game is killed at each moment between the end and the server's answer: before the
// result has reached the server, after the server has taken it but before its reply, and just after the
// reply. Whatever the moment, the next launch finds the run ranked once on the server, its points and its
// play counted once, the run once in the own best results, and no save to play on: the death stays.

#include <array>

#include "base/number.h"
#include "protocol/points.h"
#include "sqlite/connection.h"
#include "tests/play/saved_run.h"
#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

using protocol::Verb;
using Answer = playtest::Network::Answer;

enum class Kill { before_server, before_reply, after_reply };

// Later than the game waits for an answer, so that the kill comes first.
constexpr int held_ms = 10 * platform::http_timeout_ms;

// What the server holds of the player and the run.
struct ServerView {
    int results = 0;  // of the run
    int points = 0;
    int scored_finished = 0;
    int total_score = 0;  // of all the player's scored runs
    bool operator==(const ServerView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ServerView& view) {
    return out << view.results << " results, " << view.points << " points, " << view.scored_finished
               << " scored runs finished, " << view.total_score << " in all";
}

ServerView server_view(Device& device, int run) {
    sqlite::Connection server(device.file("server.db").string());
    const auto account = server.run("SELECT points, scored_finished, total_score FROM accounts");
    return {.results = server.run("SELECT count(*) AS n FROM results WHERE run=@run", {{"@run", run}})
                           .at(0)["n"]
                           .as_int(),
            .points = account.at(0)["points"].as_int(),
            .scored_finished = account.at(0)["scored_finished"].as_int(),
            .total_score = account.at(0)["total_score"].as_int()};
}

// Holds the result on its way, either before it reaches the server or, once it has, its reply.
void hold_results(playtest::Driver& game, Kill kill) {
    playtest::Network& network = game.network;
    network.intercept = [&network, kill](const platform::HttpRequest& post) -> Answer {
        if (opened(post).verb != Verb::write) return {network.fetch(post)};
        if (kill == Kill::before_server) return {std::nullopt, held_ms};
        return {network.fetch(post), held_ms};
    };
}

bool sent_result(const playtest::Driver& game) {
    for (const platform::HttpRequest& post : game.network.sent) {
        if (opened(post).verb == Verb::write) return true;
    }
    return false;
}

// Reads her death's pages until the result has gone out.
void read_until_sent(playtest::Driver& game) {
    for (int step = 0; step < 2000 && !sent_result(game); ++step) {
        if (game.g.クリック有効 && game.can_tap("win_main.btn_msg_next")) {
            game.tap("win_main.btn_msg_next");
        } else {
            game.wait(50);
        }
    }
    ASSERT_TRUE(sent_result(game));
    game.wait(100);
}

int rows_of_run(playtest::Driver& game, const RankingRow& run) {
    return sql(game, "SELECT count(*) AS n FROM t_rankdata WHERE name=@name AND score=@score",
               {{"@name", run.name}, {"@score", run.score}})
        .at(0)["n"]
        .as_int();
}

class EndOfRun : public testing::TestWithParam<Kill> {};

TEST_P(EndOfRun, AKillAtAnyMomentLosesNothingAndCountsNothingTwice) {
    Device device;
    playtest::Driver* game = &with_saved_run(device);
    resume(*game);
    const int run = base::to_int(game->g.g_playerdata.magic_no);
    if (GetParam() != Kill::after_reply) hold_results(*game, GetParam());
    begin_death(*game);
    read_until_sent(*game);
    if (GetParam() == Kill::after_reply) game->settle();
    ASSERT_EQ(game->g.g_obj_ed.スコア算出終了, GetParam() == Kill::after_reply);

    // What the ended run makes of the account, as the game worked it out.
    const LifetimeRecord& life = game->g.g_playerdata.myrec;
    const ServerView due{.results = 1,
                         .points = life.jkp,
                         .scored_finished = life.プレイ回数2,
                         .total_score = base::to_int(life.累計スコア)};
    const RankingRow own{.score = game->g.g_sc.all, .name = game->g.氏名};
    ASSERT_GT(game->g.g_obj_ed.入手jkp, 0);
    device.power_off();

    game = &device.to_title();
    EXPECT_FALSE(game->g.g_playerdata.savedataexist) << "the death was undone";
    EXPECT_TRUE(sql(*game, "SELECT * FROM savedata").empty());
    EXPECT_EQ(game->g.g_playerdata.myrec.jkp, due.points) << "the game shows the server's balance";
    EXPECT_EQ(rows_of_run(*game, own), 1);
    EXPECT_EQ(base::count(game->g.g_rankdata.my), 1);

    // Once more, with nothing left to send.
    game = &device.to_title();
    EXPECT_EQ(rows_of_run(*game, own), 1);
    device.power_off();
    EXPECT_EQ(server_view(device, run), due);
}

std::string name_of(const testing::TestParamInfo<Kill>& kill) {
    constexpr std::array<const char*, 3> names{"BeforeTheServer", "BeforeTheReply", "AfterTheReply"};
    return names.at(static_cast<std::size_t>(kill.param));
}

INSTANTIATE_TEST_SUITE_P(Kills, EndOfRun,
                         testing::Values(Kill::before_server, Kill::before_reply, Kill::after_reply),
                         name_of);

// A run ended, its result held on its way before the server has it. Gives the run's number.
int ended_unsent(Device& device, playtest::Driver*& game) {
    game = &with_saved_run(device);
    resume(*game);
    const int run = base::to_int(game->g.g_playerdata.magic_no);
    hold_results(*game, Kill::before_server);
    begin_death(*game);
    read_until_sent(*game);
    return run;
}

// The server stays silent at the next start too: the game says so and quits, keeping the result and the
// ended run for the start after, which sends it.
TEST(EndOfRunKept, UntilTheServerAnswers) {
    Device device;
    playtest::Driver* game = nullptr;
    const int run = ended_unsent(device, game);
    const int points = game->g.g_playerdata.myrec.jkp;
    device.power_off();

    game = &device.power_on();
    cut_network(*game);
    game->launch();
    game->settle();
    EXPECT_EQ(game->g.g_dialog_mode, "結果データ送信エラー");
    game->tap("win_dialog.btn_decide");
    EXPECT_TRUE(game->shell.has_quit);
    EXPECT_EQ(sql(*game, "SELECT status FROM savedata").at(0)["status"].as_int(), 2);
    device.power_off();
    EXPECT_EQ(server_view(device, run).results, 0);

    game = &device.to_title();
    EXPECT_FALSE(game->g.g_playerdata.savedataexist);
    EXPECT_EQ(game->g.g_playerdata.myrec.jkp, points);
    device.power_off();
    EXPECT_EQ(server_view(device, run).results, 1);
}

// The storage is full at the next start, whose answer to the kept result cannot be taken in: the game says
// so, and once room is made it sends the result again, which the server takes as the same, and goes on to
// the title with the run ended, counted once.
TEST(EndOfRunKept, TakenInOnceRoomIsMadeAtTheNextStart) {
    Device device;
    playtest::Driver* game = nullptr;
    const int run = ended_unsent(device, game);
    const LifetimeRecord& life = game->g.g_playerdata.myrec;
    const ServerView due{.results = 1,
                         .points = life.jkp,
                         .scored_finished = life.プレイ回数2,
                         .total_score = base::to_int(life.累計スコア)};
    device.power_off();

    game = &device.power_on();
    // Room enough to start, but not for the answer's own best results.
    game->disk.refuses = [](const platform::Statement& statement) {
        return statement.sql.starts_with("INSERT INTO t_rankdata");
    };
    game->launch();
    game->settle();
    ASSERT_EQ(game->g.g_dialog_mode, "保存容量不足");
    EXPECT_THAT(game->text("win_dialog.tf_mes"), testing::HasSubstr("セーブデータは無事"));
    game->disk.refuses = nullptr;
    game->tap("win_dialog.btn_decide");
    game->settle();
    EXPECT_FALSE(game->g.g_playerdata.savedataexist) << "the death was undone";
    EXPECT_TRUE(sql(*game, "SELECT * FROM t_unsent").empty());
    EXPECT_EQ(base::count(game->g.g_rankdata.my), 1);
    device.power_off();
    EXPECT_EQ(server_view(device, run), due);
}

// The server refuses the result that a killed game left: the run is given back as its last save, as
// after any refusal, and nothing is sent again.
TEST(EndOfRunKept, RefusedAtTheNextStartGivesTheRunBack) {
    Device device;
    playtest::Driver* game = nullptr;
    ended_unsent(device, game);
    device.power_off();

    game = &device.power_on();
    override_replies(*game, Verb::write, {{"err", "3"}});
    game->launch();
    game->settle();
    EXPECT_EQ(game->g.g_dialog_mode, "結果データ登録エラー");
    EXPECT_TRUE(sql(*game, "SELECT * FROM t_unsent").empty());

    game = &device.to_title();
    EXPECT_TRUE(game->g.g_playerdata.savedataexist);
    EXPECT_EQ(game->g.日数, 6);
    EXPECT_FALSE(sent_result(*game));
}

}  // namespace

namespace {

// The server took the result, but its reply was lost: the run is given back, played on from its save and
// ended again, on another day. Its points are those of its last ending, once; so are its play and its
// result.
TEST(EndOfRunAgain, AfterALostReplyCountsOnce) {
    Device device;
    playtest::Driver* game = &with_saved_run(device);
    device.power_off();
    const ServerView start = server_view(device, 0);

    game = &device.to_title();
    resume(*game);
    const int run = base::to_int(game->g.g_playerdata.magic_no);
    playtest::Network& network = game->network;
    network.intercept = [&network](const platform::HttpRequest& post) -> Answer {
        std::optional<std::string> reply = network.fetch(post);
        if (opened(post).verb == Verb::write) reply.reset();  // taken, and lost on its way back
        return {reply};
    };
    die(*game);
    ASSERT_EQ(game->g.g_dialog_mode, "結果データ送信エラー");
    device.power_off();
    ASSERT_EQ(server_view(device, run).results, 1);

    game = &device.to_title();
    ASSERT_TRUE(game->g.g_playerdata.savedataexist) << "the run was not given back";
    resume(*game);
    ++game->g.日数;
    die(*game);
    ASSERT_TRUE(game->g.g_obj_ed.スコア算出終了);
    const ServerView due{.results = 1,
                         .points = start.points + game->g.g_obj_ed.入手jkp,
                         .scored_finished = start.scored_finished + 1,
                         .total_score = start.total_score + game->g.g_sc.all};
    device.power_off();
    EXPECT_EQ(server_view(device, run), due);

    game = &device.to_title();
    EXPECT_EQ(game->g.g_playerdata.myrec.jkp, due.points);
    EXPECT_EQ(game->g.g_playerdata.myrec.プレイ回数2, due.scored_finished);
}

// The device's storage is full as she dies. The game gives up the room that it held back and keeps the end
// there, says that the storage is full, and waits; the server is sent the result all the same, and its
// answer opens nothing. Asked to go on with no room made, it says so again. Once room is made it takes the
// room back and sends the result again; killed at the dialog, the next start sends the kept result, and
// the run stays ended. Either way it counts once.
enum class AtFullStorage { room_made, killed };

class EndOfRunFull : public testing::TestWithParam<AtFullStorage> {};

TEST_P(EndOfRunFull, TheEndIsKeptAndCountsOnce) {
    Device device;
    playtest::Driver* game = &with_saved_run(device);
    resume(*game);
    const int run = base::to_int(game->g.g_playerdata.magic_no);
    ASSERT_TRUE(game->disk.holds_reserve()) << "no room was held back";
    game->disk.full = true;
    begin_death(*game);
    game->settle();
    ASSERT_EQ(game->g.g_dialog_mode, "保存容量不足");
    EXPECT_THAT(game->text("win_dialog.tf_mes"), testing::HasSubstr("予備の空きに保存しました"));
    EXPECT_EQ(sql(*game, "SELECT status FROM savedata").at(0)["status"].as_int(), 2)
        << "the end was not kept";
    EXPECT_FALSE(sql(*game, "SELECT * FROM t_unsent").empty()) << "the result was not kept";
    EXPECT_TRUE(sent_result(*game)) << "the server was not told of the end";
    EXPECT_FALSE(game->g.g_obj_ed.スコア算出終了) << "the answer was taken with the storage full";
    const int finished = game->g.g_playerdata.myrec.プレイ回数2;
    const int total_before = base::to_int(game->g.g_playerdata.myrec.累計スコア) - game->g.g_sc.all;
    const int points_before = game->g.g_playerdata.myrec.jkp - game->g.g_obj_ed.入手jkp;
    int earned = game->g.g_obj_ed.入手jkp;

    game->tap("win_dialog.btn_decide");
    game->settle();
    ASSERT_EQ(game->g.g_dialog_mode, "保存容量不足") << "no room was made, and the game went on";
    EXPECT_FALSE(game->g.g_obj_ed.スコア算出終了);

    if (GetParam() == AtFullStorage::killed) {
        device.power_off();
        EXPECT_EQ(server_view(device, run).results, 1) << "the end is lost if the run is never played on";
        game = &device.to_title();
    } else {
        game->disk.full = false;
        game->tap("win_dialog.btn_decide");
        playtest::read_messages(*game);
        game->settle();
        ASSERT_TRUE(game->g.g_obj_ed.スコア算出終了);
        EXPECT_TRUE(game->disk.holds_reserve()) << "the room was not taken back";
        earned = game->g.g_obj_ed.入手jkp;
        device.power_off();
        game = &device.to_title();
    }
    const ServerView due{.results = 1,
                         .points = points_before + earned,
                         .scored_finished = finished,
                         .total_score = total_before + game->g.g_sc.all};
    EXPECT_FALSE(game->g.g_playerdata.savedataexist) << "the death was undone";
    EXPECT_TRUE(sql(*game, "SELECT * FROM t_unsent").empty());
    EXPECT_TRUE(game->disk.holds_reserve()) << "the room was not taken back";
    EXPECT_EQ(base::count(game->g.g_rankdata.my), 1);
    device.power_off();
    EXPECT_EQ(server_view(device, run), due);
    game = &device.to_title();
    EXPECT_EQ(game->g.g_playerdata.myrec.jkp, due.points) << "the game shows the server's balance";
}

INSTANTIATE_TEST_SUITE_P(Storage, EndOfRunFull,
                         testing::Values(AtFullStorage::room_made, AtFullStorage::killed),
                         [](const testing::TestParamInfo<AtFullStorage>& at) {
                             return at.param == AtFullStorage::room_made ? "RoomMade" : "KilledAtTheDialog";
                         });

// The device's storage is put back as it was before the end, as a restored backup of the phone would: the
// run is offered again from its save and ends again, and still counts once.
TEST(EndOfRunAgain, AfterTheStorageIsRolledBackCountsOnce) {
    Device device;
    playtest::Driver* game = &with_saved_run(device);
    device.power_off();
    const std::filesystem::path database = device.file("jk.db");
    const std::string earlier = database.string() + ".earlier";
    std::filesystem::copy_file(database, earlier);

    game = &device.to_title();
    resume(*game);
    const int run = base::to_int(game->g.g_playerdata.magic_no);
    die(*game);
    ASSERT_TRUE(game->g.g_obj_ed.スコア算出終了);
    device.power_off();
    const ServerView once = server_view(device, run);
    ASSERT_EQ(once.results, 1);

    std::filesystem::copy_file(earlier, database, std::filesystem::copy_options::overwrite_existing);
    game = &device.to_title();
    ASSERT_TRUE(game->g.g_playerdata.savedataexist);
    resume(*game);
    die(*game);
    device.power_off();
    EXPECT_EQ(server_view(device, run), once);
}

}  // namespace

namespace {

// A paid restart, and the game killed before the server has it, or once the server has taken it and its
// price but before its reply: the next start asks again, which the server takes once, and the run plays on
// from its save, paid once, without its ended attempt in the own best results.
class PaidRestart : public testing::TestWithParam<Kill> {};

TEST_P(PaidRestart, KilledOnItsWayGoesOnAtTheNextStart) {
    Device device;
    playtest::Driver* game = &with_saved_run(device);
    device.power_off();
    constexpr int balance = 5000;
    sqlite::Connection(device.file("server.db").string())
        .run("UPDATE accounts SET points=@points", {{"@points", balance}});
    game = &device.to_title();
    resume(*game);
    const int run = base::to_int(game->g.g_playerdata.magic_no);
    die(*game);
    ASSERT_TRUE(game->g.g_obj_ed.スコア算出終了);
    const RankingRow own{.score = game->g.g_sc.all, .name = game->g.氏名};
    ASSERT_EQ(rows_of_run(*game, own), 1);

    playtest::Network& network = game->network;
    network.intercept = [&network, kill = GetParam()](const platform::HttpRequest& post) -> Answer {
        if (opened(post).verb != Verb::restart) return {network.fetch(post)};
        if (kill == Kill::before_server) return {std::nullopt, held_ms};
        return {network.fetch(post), held_ms};
    };
    game->tap("win_main.mc_gameover.btn_restart");
    game->settle();
    game->tap("win_dialog.btn_decide");
    game->wait(100);
    ASSERT_EQ(last_request(*game).verb, Verb::restart);
    device.power_off();

    game = &device.to_title();
    ASSERT_TRUE(game->g.g_playerdata.savedataexist) << "the restart was lost";
    EXPECT_EQ(game->g.g_playerdata.myrec.jkp, balance - protocol::restart_price);
    EXPECT_EQ(rows_of_run(*game, own), 0);
    EXPECT_TRUE(sql(*game, "SELECT * FROM t_restart").empty());
    resume(*game);
    EXPECT_TRUE(game->can_tap("win_main.mc_cmdbtn1.btn_1"));
    EXPECT_EQ(game->g.日数, 6);
    EXPECT_EQ(game->g.g_playerdata.restart_num, 1);
    device.power_off();
    EXPECT_EQ(server_view(device, run).results, 0);

    game = &device.to_title();
    EXPECT_EQ(game->g.g_playerdata.myrec.jkp, balance - protocol::restart_price) << "paid twice";
}

INSTANTIATE_TEST_SUITE_P(Kills, PaidRestart, testing::Values(Kill::before_server, Kill::before_reply),
                         name_of);

}  // namespace
