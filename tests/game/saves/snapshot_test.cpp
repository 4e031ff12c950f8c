// The run that a page put away keeps: the next launch is back in it as it stood, past the opening and the
// title, and only once; the save, its status and what the dice give next stay as they were.
#include "game/saves/snapshot.h"

#include <cmath>
#include <limits>
#include <random>

#include "base/list.h"
#include "game/core/dice.h"
#include "game/saves/journal.h"
#include "game/saves/save_record.h"
#include "game/ui/message.h"
#include "game/ui/state_dump.h"
#include "tests/play/saved_run.h"
#include "tests/support/device.h"
#include "tests/support/fixture.h"

namespace {

constexpr const char* command_bar = "win_main.mc_cmdbtn1.btn_1";

class PutAway : public testing::Test {
protected:
    PutAway() : game(&device.to_title()) { playtest::start_run(*game); }

    GameRoot& g() { return game->g; }
    void tap(const char* path) {
        game->tap(path);
        game->settle();
    }
    void save_and_go_on() {
        tap("win_main.mc_cmdbtn1.btn_save");
        tap("win_dialog.btn_1");
        tap("win_dialog.btn_decide");
    }
    void explore() {
        tap(command_bar);
        playtest::read_messages(*game);
    }
    void keep() {
        saves::keep_snapshot(g());
        game->settle();
    }
    // Killed and launched again on the same data, with no tap.
    void launch_again() {
        game = &device.power_on();
        game->launch();
        game->settle();
    }
    std::vector<base::SqlRow> save_row() { return sql(*game, "SELECT data, status FROM savedata"); }
    std::size_t kept() { return sql(*game, "SELECT * FROM t_snapshot").size(); }
    // What the run is, as a save would hold it, and the message that it shows.
    std::vector<std::string> where_she_is() {
        std::vector<std::string> seen{game->text("win_main.mc_msg.tf_msg")};
        for (const char* field : {"日数", "時間", "分", "体力", "現在地x", "現在地y", "持ち物", "g_ev"}) {
            seen.push_back(saves::field_as_json(g(), field));
        }
        return seen;
    }

    Device device;
    playtest::Driver* game;
};

TEST_F(PutAway, ComesBackAsItStoodWithTheSaveAsItWasAndOnlyOnce) {
    save_and_go_on();
    explore();
    const auto left = where_she_is();
    const auto slot = save_row();
    keep();
    EXPECT_EQ(kept(), 1u);

    launch_again();
    EXPECT_TRUE(game->can_tap(command_bar));
    EXPECT_FALSE(game->on_screen("win_title"));
    EXPECT_EQ(where_she_is(), left);
    EXPECT_EQ(g().g_ng_reset, 0);  // no resume's penalty
    EXPECT_EQ(kept(), 0u);
    ASSERT_EQ(save_row().size(), 1u);
    EXPECT_EQ(save_row()[0]["data"].text(), slot[0]["data"].text());
    EXPECT_EQ(save_row()[0]["status"].as_int(), slot[0]["status"].as_int());

    // Killed while it shows: the last save, through the title.
    game = &device.to_title();
    tap("win_title.mc_title.btn_start");
    playtest::read_messages(*game);
    EXPECT_NE(where_she_is(), left);
}

TEST_F(PutAway, NothingIsKeptWhereTheRunCannotComeBackAsItStood) {
    ui::play_script(g(), Script().say("いち").say("に").say("さん").say("し"));  // a page still to be read
    game->settle();
    EXPECT_FALSE(saves::can_keep_snapshot(g()));
    keep();
    EXPECT_EQ(kept(), 0u);
    playtest::read_messages(*game);
    EXPECT_TRUE(saves::can_keep_snapshot(g()));
}

TEST_F(PutAway, WhatWasKeptGoesWhenThePageIsSeenAgainOrTheRunHasEnded) {
    keep();
    saves::drop_snapshot(g());
    game->settle();
    EXPECT_EQ(kept(), 0u);

    save_and_go_on();
    keep();
    sql(*game, "UPDATE savedata SET status=2");
    game = &device.to_title();
    EXPECT_EQ(kept(), 0u);
}

// A run kept while the page was hidden, which the storage would not drop as the page was shown, goes once the
// run has ended: a launch in the next run does not bring the ended one back.
TEST_F(PutAway, AnEndedRunDoesNotComeBackAlive) {
    save_and_go_on();
    keep();
    game->disk.refuses = [](const platform::Statement& statement) {
        return statement.sql == "DELETE FROM t_snapshot";
    };
    saves::drop_snapshot(g());
    game->settle();
    game->disk.refuses = nullptr;
    ASSERT_EQ(kept(), 1u);

    die(*game);
    tap("win_main.mc_gameover.btn_gotoresult");
    while (game->can_tap("win_dialog.btn_decide")) tap("win_dialog.btn_decide");
    EXPECT_EQ(kept(), 0u);

    // Through the diary to the next run, in the same session.
    for (int page = 1; page < 3; ++page) tap("win_main.mc_diary.btn_next2");
    tap("win_main.mc_diary.btn_title");
    playtest::start_run(*game);
    save_and_go_on();
    launch_again();
    EXPECT_TRUE(game->on_screen("win_title"));
}

// The record's integrity field draws no dice of the game's.
TEST_F(PutAway, KeepingTheRunLeavesTheDiceAsTheyWere) {
    Device twin;
    playtest::Driver& same = twin.to_title();
    playtest::start_run(same);
    keep();
    for (int draw = 0; draw < 8; ++draw) EXPECT_EQ(core::rnd(g(), 1000), core::rnd(same.g, 1000));
}

// A page put away in the middle of a command, then discarded: the next launch hands the run the steps since
// it last stood between commands, and it comes to the very state in which the page was put away; or, where
// the machine answered something meanwhile, to that moment between commands.
bool standing_still(playtest::Driver& game) {
    return saves::can_keep_snapshot(game.g) && game.g.g_gamestatus == "cmdbtn1";
}

// The phone powered on, its page following the inputs.
playtest::Driver* following(Device& phone) {
    playtest::Driver& game = phone.power_on();
    saves::follow_inputs(game.g, game.clock());
    return &game;
}

// The page put away as the game stands, its keeping handed to the storage.
void put_away(playtest::Driver& game) {
    saves::keep_snapshot(game.g);
    game.wait(1);
}

// The phone powered on again after a kill, its page following: gives the game once its launch has settled,
// having found the steps kept, if any, where they led.
playtest::Driver* launch_again(Device& phone) {
    playtest::Driver* game = following(phone);
    game->launch();
    game->settle();
    EXPECT_FALSE(base::contains(game->g.g_tracehis_arr, "the steps kept with the run came elsewhere"));
    return game;
}

// A run begun from the title and saved.
void start_saved_run(playtest::Driver& game) {
    playtest::reach_title(game);
    playtest::start_run(game);
    for (const char* path : {"win_main.mc_cmdbtn1.btn_save", "win_dialog.btn_1", "win_dialog.btn_decide"}) {
        game.tap(path);
        game.settle();
    }
}

TEST(PutAwayMidway, ComesBackToTheVeryMoment) {
    int midway = 0;
    int replayed = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        Device phone;
        // The whole state but the trace of how it came there, which the launch adds to.
        const auto state = [](playtest::Driver& game) {
            const auto trace = std::exchange(game.g.g_tracehis_arr, {});
            const auto recent = std::exchange(game.g.g_tmp_trace_his_arr, {});
            std::string dump = ui::dump_state(game.g, [](int) {});
            game.g.g_tracehis_arr = trace;
            game.g.g_tmp_trace_his_arr = recent;
            return dump;
        };
        playtest::Driver* game = following(phone);
        start_saved_run(*game);

        // Taps that a player might make, none of which leaves the run, some before the last has settled.
        std::mt19937 chooser(seed);
        bool stood_still = false;
        const int least = 3 + static_cast<int>(seed % 5) * 6;
        for (int tap = 0; tap < 60 && (tap < least || standing_still(*game)); ++tap) {
            std::vector<std::string> targets;
            for (std::string& path : game->targets()) {
                if (path.find("title") == std::string::npos && path.find("back") == std::string::npos) {
                    targets.push_back(path);
                }
            }
            if (targets.empty()) break;
            stood_still = stood_still || standing_still(*game);
            game->tap(targets[chooser() % targets.size()]);
            chooser() % 3 == 0 ? game->wait(static_cast<int>(chooser() % 400)) : game->settle();
        }
        if (standing_still(*game) || !stood_still || game->g.scene == Scene::none) continue;
        ++midway;
        const bool waiting = !game->busy();
        const bool whole = game->g.following.whole && game->g.following.unanswered == 0;
        const std::string left = state(*game);
        const std::vector<std::string> left_targets = game->targets();
        put_away(*game);
        game = launch_again(phone);
        if (!whole) {
            EXPECT_TRUE(standing_still(*game));
        } else if (waiting) {
            ++replayed;
            EXPECT_EQ(state(*game), left);
            EXPECT_EQ(game->targets(), left_targets);
        }
    }
    // The walks end in the middle of a command, mostly with the steps whole.
    EXPECT_GE(midway, 16);
    EXPECT_GE(replayed, 8);
}

// The steps kept are read back from the device's storage: a row that is damaged, or that was not kept with
// the run's record, is refused, and the run comes back to where it stood between commands.
TEST(PutAwayMidway, DamagedStepsAreRefused) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        Device phone;
        playtest::Driver* game = following(phone);
        start_saved_run(*game);
        game->tap("win_main.mc_cmdbtn1.btn_2");
        game->settle();
        ASSERT_FALSE(standing_still(*game));
        const std::string left = game->g.g_gamestatus;
        put_away(*game);
        ASSERT_EQ(sql(*game, "SELECT * FROM t_snapshot").size(), 2u);
        // The first step a moment later.
        if (damaged)
            sql(*game, "UPDATE t_snapshot SET data=CAST(replace(CAST(data AS TEXT),'p 0','p 9') AS BLOB)");

        game = launch_again(phone);
        EXPECT_EQ(standing_still(*game), damaged);
        EXPECT_EQ(game->g.g_gamestatus, damaged ? "cmdbtn1" : left);
        EXPECT_TRUE(sql(*game, "SELECT * FROM t_snapshot").empty());
    }
}

// She dies of the exploring that the page was put away in. A scored run's end is kept at once, as its
// pages begin, and the launch finds the run ended; in the safety mode the end waits for the game-over screen,
// and the launch is back on her death's pages, from which the death goes on to its end.
TEST(PutAwayMidway, ADeathUnderWayIsNeitherLostNorUndone) {
    for (const bool safety_mode : {false, true}) {
        SCOPED_TRACE(safety_mode);
        Device phone;
        playtest::Driver* game = following(phone);
        start_saved_run(*game);
        game->g.g_gameinfo.op_nonscore = safety_mode;
        game->g.体力 = 1;
        game->tap(command_bar);
        game->settle();
        ASSERT_EQ(game->g.g_obj_ed.end_id, 14);
        const std::string page = game->text("win_main.mc_msg.tf_msg");
        const auto status = [&game] { return sql(*game, "SELECT status FROM savedata"); };
        const auto saved_as = status();
        put_away(*game);
        game = launch_again(phone);
        EXPECT_TRUE(sql(*game, "SELECT * FROM t_snapshot").empty());
        if (!safety_mode) {
            EXPECT_TRUE(game->on_screen("win_title"));
            EXPECT_FALSE(game->g.g_playerdata.savedataexist);
            EXPECT_TRUE(sql(*game, "SELECT * FROM t_unsent").empty());
            continue;
        }
        EXPECT_EQ(game->text("win_main.mc_msg.tf_msg"), page);
        EXPECT_EQ(game->g.g_obj_ed.end_id, 14);
        ASSERT_EQ(status().size(), 1u);
        EXPECT_EQ(status()[0]["status"].as_int(), saved_as.at(0)["status"].as_int());
        playtest::read_messages(*game);
        game->settle();
        EXPECT_TRUE(game->on_screen("win_main.mc_gameover"));
    }
}

TEST(Journal, TakesBackWhatItWroteAndNothingThatThePageCouldNotHaveKept) {
    const saves::Journal kept{
        .in_hand = std::string("\0\xff", 2),
        .steps = {{.at = 0, .input = {.kind = stage::Input::Kind::press, .at = {12.5, -3}}},
                  {.at = 40, .input = {.kind = stage::Input::Kind::key, .key = stage::Key::enter}},
                  {.at = 40, .input = {.kind = stage::Input::Kind::type, .text = "なぎさ"}}},
        .draws = {0, 0.999},
        .secure_draws = {"\x01\x02"},
        .until = 90};
    EXPECT_EQ(saves::Journal::parse(kept.text()), kept);

    const auto with = [&kept](auto change) {
        saves::Journal journal = kept;
        change(journal);
        return journal.text();
    };
    using J = saves::Journal;
    const std::vector<std::string> refused{
        kept.text().substr(0, kept.text().size() - 1),  // cut short
        with([](J& j) { j.draws.push_back(1); }),
        with([](J& j) { j.draws.push_back(-0.25); }),
        with([](J& j) { j.draws.push_back(std::nan("")); }),
        with([](J& j) { j.steps[0].input.at.x = std::numeric_limits<double>::infinity(); }),
        with([](J& j) { j.steps[0].at = 41; }),  // back in time
        with([](J& j) { j.steps[0].at = -1; }),
        with([](J& j) { j.until = 39; }),
        with([](J& j) { j.until = std::numeric_limits<std::int64_t>::max(); }),
        "h \nk 0 999\nu 5\n",  // a key that there is not
    };
    for (const std::string& text : refused) EXPECT_EQ(saves::Journal::parse(text), std::nullopt) << text;
}

}  // namespace
