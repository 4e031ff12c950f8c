/*
 * Plays the game through its own buttons to check saving, quitting, relaunching and resuming. One
 * Device serves a whole test, so what one launch stored is there for the next, while `game` points
 * only at the current launch. A test usually saves, relaunches to the title, resumes and then
 * reads the game's state. Faults come in through disk.refuses, which picks the SQL statements that
 * fail, and through cut_network.
 */
#include "game/server_client/request.h"
#include "protocol/lists.h"
#include "tests/support/device.h"
#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

constexpr const char* go_on = "win_dialog.btn_1";
constexpr const char* and_quit = "win_dialog.btn_2";

class Saving : public testing::Test {
protected:
    Saving() : game(&device.to_title()) { playtest::start_run(*game); }

    void tap(const char* path) {
        game->tap(path);
        game->settle();
    }
    void save(const char* choice) {
        tap("win_main.mc_cmdbtn1.btn_save");
        tap(choice);
        tap("win_dialog.btn_decide");
    }
    // From here g() reads the new launch's state, so a value wanted from the old run has to be
    // copied beforehand, as the first test does with the name.
    void relaunch() { game = &device.to_title(); }
    void resume() {
        tap("win_title.mc_title.btn_start");
        playtest::read_messages(*game);
        EXPECT_TRUE(game->can_tap("win_main.mc_cmdbtn1.btn_1"));
    }
    GameRoot& g() { return game->g; }

    Device device;
    playtest::Driver* game;
};

// g_ng_reset goes 0, 1, 2: a save that ended in quitting resumes free, resuming that same save
// again adds one, and so does leaving after go_on.
TEST_F(Saving, OnlyPlayingOnAfterASaveIsPenalised) {
    g().日数 = 12;
    const std::string name = g().氏名;
    save(and_quit);
    EXPECT_TRUE(game->shell.has_quit);

    relaunch();
    resume();
    EXPECT_EQ(g().氏名, name);
    EXPECT_EQ(game->text("win_main.mc_param.tf_name"), name);
    EXPECT_EQ(g().g_ng_reset, 0);

    relaunch();  // left without saving again
    resume();
    EXPECT_EQ(g().g_中断調整, 34);
    EXPECT_EQ(g().g_ng_reset, 1);

    save(go_on);
    EXPECT_TRUE(game->can_tap("win_main.mc_cmdbtn1.btn_1"));
    relaunch();
    resume();
    EXPECT_EQ(g().g_ng_reset, 2);
    EXPECT_EQ(g().g_playerdata.save_num, 2);
}

TEST_F(Saving, AWriteThatFailsHalfWayKeepsTheOldSaveAndTheRun) {
    g().日数 = 3;
    save(go_on);
    g().日数 = 4;
    game->disk.refuses = [](const platform::Statement& statement) {
        return statement.sql.starts_with("INSERT");
    };
    // The taps are written out because the error shows right after the choice, before btn_decide
    // is tapped as save() would do.
    tap("win_main.mc_cmdbtn1.btn_save");
    tap(and_quit);
    EXPECT_EQ(game->text("win_dialog.tf_mes"),
              "セーブエラー(00A)が発生しました。\n"
              "端末の空き容量が足りません。\n空きを作ってから、\nもう一度セーブしてください。\n"
              "前回のセーブデータは\nそのまま残っています。");
    EXPECT_THAT(game->overflowing_texts(), testing::IsEmpty());
    tap("win_dialog.btn_cancel");
    EXPECT_FALSE(game->shell.has_quit);
    EXPECT_TRUE(game->can_tap("win_main.mc_cmdbtn1.btn_1"));

    relaunch();
    // No resume() is needed, as the launch has read the save by the time the title shows. Day 3
    // proves that the refused INSERT did not cost the older row.
    EXPECT_EQ(g().日数, 3);
}

TEST_F(Saving, ADiskThatFillsAfterTheSaveDoesNotHoldThePlayerInItsDialog) {
    // The save itself is written and only the later status update fails. Since the status never
    // changed, resuming counts as a clean exit even though the player chose to go on.
    game->disk.refuses = [](const platform::Statement& statement) {
        return statement.sql.starts_with("UPDATE savedata SET status");
    };
    tap("win_main.mc_cmdbtn1.btn_save");
    tap(go_on);
    tap("win_dialog.btn_decide");
    EXPECT_THAT(game->text("win_dialog.tf_mes"),
                testing::AllOf(testing::StartsWith("セーブエラー(00A)が発生しました。"),
                               testing::EndsWith("前回のセーブデータは\nそのまま残っています。")));
    tap("win_dialog.btn_cancel");
    EXPECT_TRUE(game->can_tap("win_main.mc_cmdbtn1.btn_1"));

    relaunch();
    resume();
    EXPECT_EQ(g().g_ng_reset, 0) << "the save is there, marked as left cleanly";
}

// The storage-full dialog is for the server that keeps its data in the device's storage; a server reached
// over the network that does not answer is the network's failure, whatever the disk last said.
TEST_F(Saving, ANetworkThatFailsAfterAFullDiskIsToldAsTheNetworks) {
    game->disk.refuses = [](const platform::Statement& statement) {
        return statement.sql.starts_with("UPDATE savedata SET status");
    };
    save(go_on);
    ASSERT_TRUE(g().platform.database.storage_full());
    tap("win_dialog.btn_cancel");
    cut_network(*game);
    // The outer optional is filled once the callback has run; the inner one stays empty when no
    // reply came. This tells "called with nothing" from "not called".
    std::optional<std::optional<protocol::Form>> answer;
    server_client::send_request(
        g(), {protocol::Verb::voice, protocol::fields(g().g_playerdata.usr_id, "x", 1, "")},
        [&](const std::optional<protocol::Form>& reply) { answer = reply; });
    game->settle();
    ASSERT_TRUE(answer.has_value()) << game->text("win_dialog.tf_mes");
    EXPECT_FALSE(answer->has_value());
}

TEST_F(Saving, ADamagedOrEndedSaveIsGoneAtTheNextLaunch) {
    // Each pass spoils a fresh save in one way. The query below looks for rows with data, so a row
    // that stays behind emptied is accepted.
    for (const char* damage :
         {"UPDATE savedata SET data=substr(data,1,500)", "UPDATE savedata SET status=2"}) {
        SCOPED_TRACE(damage);
        save(go_on);
        sql(*game, damage);
        relaunch();
        EXPECT_FALSE(g().g_playerdata.savedataexist);
        EXPECT_TRUE(sql(*game, "SELECT * FROM savedata WHERE length(data)>0").empty());
        playtest::start_run(*game);
    }
}

TEST_F(Saving, TheTitleDeletesASaveOnlyWhenTheDiskDoes) {
    save(and_quit);
    relaunch();
    game->disk.refuses = [](const platform::Statement&) { return true; };
    tap("win_title.mc_title.btn_delete");
    tap("win_dialog.btn_decide");
    EXPECT_EQ(g().g_dialog_mode, "セーブ消去失敗");
    EXPECT_TRUE(g().g_playerdata.savedataexist);
    tap("win_dialog.btn_cancel");

    game->disk.refuses = {};
    tap("win_title.mc_title.btn_delete");
    tap("win_dialog.btn_decide");
    EXPECT_EQ(game->element("win_title.mc_title.btn_delete").label(), "move");
    EXPECT_TRUE(sql(*game, "SELECT * FROM savedata").empty());
    playtest::start_run(*game);
    EXPECT_EQ(g().日数, 1);
}

TEST_F(Saving, ResumesWithNeitherNetworkNorWritableDisk) {
    save(and_quit);
    relaunch();
    cut_network(*game);
    // Set after the save is written and the title reached, so the resuming alone has to cope with
    // refused statements.
    game->disk.refuses = [](const platform::Statement&) { return true; };
    resume();
    EXPECT_TRUE(g().g_dam_arr.empty());
}

}  // namespace
