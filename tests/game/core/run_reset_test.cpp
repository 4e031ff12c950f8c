/*
 * Launches the game against a fake network and disk and checks what stands on the title screen,
 * then calls core::init with back_to_title and checks what a finished run leaves behind. The tests
 * share one pattern: they dirty fields of the game state g, reset it, then read the fields or the
 * screen. DamagedSave differs, as it runs two drivers one after the other on the same data folder,
 * so that the second starts with what the first wrote.
 */
#include "game/core/run_reset.h"

#include <map>
#include <string>

#include "base/text.h"

#include "game/core/dice.h"
#include "game/core/game_time.h"
#include "game/saves/save_slot.h"
#include "protocol/form.h"
#include "tests/support/fixture.h"

namespace {

using core::InitStatus;

constexpr std::string_view start_button = "win_title.mc_title.btn_start";
constexpr std::string_view delete_button = "win_title.mc_title.btn_delete";

using StartUp = GameTest;
using RunReset = RunTest;

// There is no settle() after launch(), so this sees the moment before a window is up; the back key
// must already be heard then.
TEST_F(StartUp, ShowsNoWindowButHearsTheBackKey) {
    launch();
    for (const char* window : {"win_title", "win_main", "win_dialog", "mc_oped"})
        EXPECT_FALSE(on_screen(window)) << window;
    key(stage::Key::back);
    EXPECT_TRUE(g.back_dialog_vis);
}

TEST_F(StartUp, EndsAtALabelledTitle) {
    reach_title();
    EXPECT_EQ(text("win_title.mc_title.tf_version"), "Ver.2.8");
    // Frame 1 and the label "move" are the look without a save; OffersToResumeWhenThereIsASave
    // expects frame 2 and "delete" on the same two buttons.
    EXPECT_EQ(element(start_button).frame(), 1);
    EXPECT_EQ(element(delete_button).label(), "move");
    EXPECT_FALSE(on_screen("win_title.mc_title.btn_lan"));
    EXPECT_EQ(text("win_title.mc_difficulty.mc_09.tf_name"), "アイドル\n研究部");
    EXPECT_EQ(text("win_title.mc_difficulty.mc_03.tf_star"), "★★★");
    EXPECT_EQ(element("win_title.mc_difficulty.mc_01.cb").frame(), 2);
}

TEST_F(StartUp, IsRefusedWhenAMasterIsMalformed) {
    network.intercept = [this](const platform::HttpRequest& request) {
        auto reply = protocol::Form::decode(network.fetch(request).value());
        // The genuine reply is fetched first and only its item table is extended, so the rest
        // still decodes. The added text holds one finished field and then stops, which is why the
        // message is expected to name field 1.
        return playtest::Network::Answer{reply.set("item", reply["item"] + "stray|").encode()};
    };
    launch();
    settle();
    EXPECT_TRUE(on_screen("win_dialog"));
    EXPECT_THAT(text("win_dialog.tf_mes"),
                testing::ContainsRegex("item [0-9]+, field 1: the text breaks off"));
    // The parser's message is put together at run time, so its fit in the dialog has to be checked
    // too.
    EXPECT_THAT(overflowing_texts(), testing::IsEmpty());
    EXPECT_FALSE(on_screen("win_title"));
}

TEST_F(StartUp, DrawsTheFamilyAndGivenNamesApart) {
    reach_title();
    g.姓名データ = {{"青木", "あおい"}, {"石田", "いずみ"}};
    // The first roll picks the second family name and the second roll the first given name. 石田あおい
    // stands in neither row of the table, so a single roll for both parts could not produce it.
    dice.roll(2, 2).roll(1, 2);
    core::init(g, InitStatus::back_to_title);
    EXPECT_EQ(g.姓 + g.名前, "石田あおい");
}

TEST_F(RunReset, ForgetsTheRunButNotThePlayer) {
    // Read before the reset, because the test is that init leaves this id and the sound volume
    // alone while the counters next to them go back.
    const int player = g.g_playerdata.usr_id;
    g.日数 = 30;
    g.exp敏捷性 = 5;
    g.g_中断調整 = 9;
    g.g_snd_vol = Volume::loud;
    g.g_sc.ss = 400;
    g.g_playerdata.restart_num = 2;
    g.罠リスト[3].push_back({.id = 1});
    g.g_有限アイテムobj.clear();
    g.製作ボーナス.begin()->second = 4;
    g.持ち物[1] = 7;

    core::init(g, InitStatus::back_to_title);

    // An offset of 0 asks for the present moment: the new run starts on day 1 at 12:00, not on day
    // 30.
    EXPECT_EQ(core::日時分算出(g, 0), (TimeTriplet{1, 12, 0}));
    EXPECT_EQ(g.scene, Scene::none);
    EXPECT_EQ(g.exp敏捷性, 0);
    EXPECT_EQ(g.g_中断調整, 0);
    EXPECT_EQ(g.g_sc.ss, 0);
    EXPECT_EQ(g.g_playerdata.restart_num, 0);
    EXPECT_TRUE(g.罠リスト[3].empty());
    EXPECT_TRUE(g.水入れ容器.empty());
    // The list was emptied above, so equality with the m_ list shows that init fills it again
    // instead of merely leaving it.
    EXPECT_EQ(g.g_有限アイテムobj, g.m_有限アイテムobj);
    EXPECT_EQ(g.製作ボーナス.begin()->second, 0);
    // The holdings have one count for each entry of the item master; a reset that only cleared the
    // vector would fail here on its size.
    EXPECT_EQ(g.持ち物, std::vector(g.アイテムマスタ.size(), 0));
    EXPECT_EQ(g.g_snd_vol, Volume::loud);
    EXPECT_EQ(g.g_playerdata.usr_id, player);
}

TEST_F(RunReset, CountsEveryEverydayRecordFromZeroAndLetsEveryWeaponStrikeEvenly) {
    // Both maps are cut down to one entry, so init has to bring the missing keys back as well as
    // reset the values. Map equality also fails on a key too many.
    g.g_reconce_obj = {{"do_eat", 3}};
    g.g_武器相性obj = {{"t11", 0.8}};
    core::init(g, InitStatus::back_to_title);

    std::map<std::string, int> counters;
    for (const char* code :
         {"fi_an",  "ma_ar",    "ma_fde", "ma_fsh", "ma_fto", "ma_ftool", "do_fish",     "do_mo", "do_cry",
          "do_eat", "do_drink", "do_bat", "ma_co1", "ma_co2", "ma_co3",   "do_sl",       "do_to", "do_ba",
          "do_stu", "do_dr",    "ex_lv2", "ex_lv3", "do_es",  "do_cry2",  "ma_hotspring"}) {
        counters[code] = 0;
    }
    EXPECT_EQ(g.g_reconce_obj, counters);
    std::map<std::string, double> affinities{{"tn", 1}};
    // Gives t0 to t17 and, with tn, 19 entries, all 1; the 0.8 set for t11 must not survive.
    for (int type = 0; type <= 17; ++type) affinities[base::cat("t", type)] = 1;
    EXPECT_EQ(g.g_武器相性obj, affinities);
}

TEST_F(RunReset, LocksTheCommandsAgainForTheNextRun) {
    // Has to be taken before the buttons are shown and the cover is hidden, since it is the
    // measure for the second run.
    const auto first_run = targets();
    for (const char* unlocked : {"mc_cmdbtn1.btn_5", "mc_mainstat.btn_armo", "mc_mainstat.btn_defence"}) {
        g.win_main[unlocked].show();
    }
    g.win_main["mc_mainstat.mc_cover3"].hide();

    core::init(g, InitStatus::back_to_title);
    EXPECT_FALSE(on_screen("win_main"));
    EXPECT_FALSE(on_screen("mc_oped"));
    start_run();
    EXPECT_EQ(targets(), first_run);
}

TEST_F(RunReset, OffersToResumeWhenThereIsASave) {
    // The flag alone decides the look of the title here; no save is written.
    g.g_playerdata.savedataexist = true;
    core::init(g, InitStatus::back_to_title);
    EXPECT_EQ(element(start_button).frame(), 2);
    EXPECT_EQ(element(delete_button).label(), "delete");
    EXPECT_TRUE(can_tap(delete_button));
}

// The records screen keeps its page in the action record, which going back empties; the request
// that the next screen signs must not depend on what was left there.
TEST_F(GameTest, LeavingTheRecordsEmptiesTheActionRecordAndRequestsStillSign) {
    reach_title();
    tap("win_title.mc_title.btn_record");
    tap("win_title.mc_record.btn_right3");
    EXPECT_EQ(g.g_object.record_page, 2);
    tap("win_title.mc_record.btn_back");
    settle();
    EXPECT_EQ(g.g_object.record_page, ActionScratch().record_page);

    // Drops the requests sent so far, so the assertion below can only be met by one made after the
    // record was emptied.
    network.sent.clear();
    start_run();
    ASSERT_FALSE(network.sent.empty());
    EXPECT_TRUE(on_screen("win_main"));
}

TEST_F(GameTest, TheResumePenaltyFixesTheRollUntilItIsUsedUp) {
    dice.always = 0;
    g.g_中断調整 = 2;
    // With the dice at 0 a plain roll gives 1. The counter of 2 turns the first two rolls into the
    // highest value, 100, and the third is plain again and leaves the counter at 0, not below.
    for (const int expected : {100, 100, 1}) EXPECT_EQ(core::rnd2(g, 100), expected);
    EXPECT_EQ(g.g_中断調整, 0);
}

// The parameter says whether the disk refuses to blank the save.
using DamagedSave = testing::TestWithParam<bool>;

TEST_P(DamagedSave, LeadsThroughTheOpeningToATitleWithoutIt) {
    const playtest::ScratchFolder folder;
    const playtest::Options options{.data_dir = folder.path()};
    {
        // The inner scope ends this driver before the second one opens the same folder. The save
        // is first written properly and then overwritten, so that a row exists whose content
        // cannot be read.
        playtest::Driver first(options);
        playtest::reach_title(first);
        playtest::start_run(first, 1);
        saves::write_save(first.g, saves::SaveStatus::clean, {});
        first.disk.execute({"UPDATE savedata SET data = 'damaged'"}, {});
        first.settle();
    }
    playtest::Driver game(options);
    bool blanking_tried = false;
    // Only updates of the save table can be refused; other statements go through. The flag proves
    // that blanking was attempted even in the case where the disk allows it and no dialog appears.
    game.disk.refuses = [&](const platform::Statement& statement) {
        if (!statement.sql.starts_with("UPDATE savedata")) return false;
        blanking_tried = true;
        return GetParam();
    };
    game.launch();
    game.wait(1000);
    EXPECT_TRUE(blanking_tried);
    if (GetParam()) {
        EXPECT_EQ(game.text("win_dialog.tf_mes"), "セーブデータ読込エラーが発生しました。");
        game.tap("win_dialog.btn_decide");
    }
    // Both cases meet again here: the error dialog delays the opening but does not replace it, and
    // the title then shows the start button without a save.
    EXPECT_TRUE(game.on_screen("mc_oped"));

    playtest::reach_title(game);
    EXPECT_EQ(game.element(start_button).frame(), 1);
    EXPECT_FALSE(game.on_screen("mc_loading"));
    EXPECT_FALSE(game.on_screen("mc_cover"));
}

INSTANTIATE_TEST_SUITE_P(BlankedOrNot, DamagedSave, testing::Bool());

}  // namespace
