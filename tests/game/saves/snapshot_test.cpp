// The run that a page put away keeps: the next launch is back in it as it stood, past the opening and the
// title, and only once; the save, its status and what the dice give next stay as they were.
#include "game/saves/snapshot.h"
#include "game/core/dice.h"
#include "game/saves/save_record.h"
#include "game/ui/message.h"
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

// The record's integrity field draws no dice of the game's.
TEST_F(PutAway, KeepingTheRunLeavesTheDiceAsTheyWere) {
    Device twin;
    playtest::Driver& same = twin.to_title();
    playtest::start_run(same);
    keep();
    for (int draw = 0; draw < 8; ++draw) EXPECT_EQ(core::rnd(g(), 1000), core::rnd(same.g, 1000));
}

}  // namespace
