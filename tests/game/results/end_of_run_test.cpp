/*
 * Plays runs to their end, by death, escape or a direct call of 終了処理, and follows what comes
 * after: the result sent to the server, the diary, the rankings, the restart and the way back to
 * the title. The tests steer this from outside by choosing the network's answers and by making the
 * storage refuse statements. Three places have to agree at each step, the state in g, the tables
 * on disk and what is on screen, so most tests look at more than one. A save is made first where a
 * test needs a run to go back to. In these tests its status reads 2 once the run has ended, 1
 * after it has been given back and 0 after a paid restart.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/text.h"
#include "game/core/tables/titles.h"
#include "game/results/end_of_run.h"
#include "tests/game/results/ending.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = playtest::Network::Answer;

constexpr auto restart_button = "win_main.mc_gameover.btn_restart";
constexpr auto explore_button = "win_main.mc_cmdbtn1.btn_1";

TEST_F(Ending, ADeathIsRankedAndLeadsThroughTheDiaryToTheNextRun) {
    g.日数 = 3;
    g.g_sc.ss = 45000;  // high enough for its history to be sent along
    die();
    EXPECT_THAT(open_diary(), ElementsAre(HasSubstr("初期アイテムを選択"),
                                          EndsWith("ＪＫポイントを獲得しました！！"), HasSubstr("No1.「")));
    EXPECT_EQ(text("win_main.mc_diary.mc_p1.tf_result"), "3日目に水が尽きて死亡");
    EXPECT_EQ(text("win_main.mc_diary.mc_p1.tf_subtitle"),
              base::cat(core::m_称号名称obj[EndTitle{g.g_obj_ed.称号}].words, "ミルネアの"));
    EXPECT_TRUE(on_screen("win_main.mc_diary.mc_p1.mc_rankin2"));
    // Ranks count from 1 and the list from 0, hence the - 1.
    EXPECT_EQ(g.g_rankdata.ss.at(g.g_obj_ed.rank2 - 1).name, g.氏名);
    EXPECT_EQ(g.g_playerdata.myrec.最高スコア, g.g_sc.all);
    EXPECT_EQ(number_from("SELECT score FROM t_rankdata WHERE no=1"), g.g_sc.all);

    // Three pages need two turns; on the last the button for the next page is locked.
    for (int page = 1; page < 3; ++page) {
        EXPECT_THAT(overflowing_texts(), IsEmpty());
        tap("win_main.mc_diary.btn_next2");
    }
    EXPECT_THAT(overflowing_texts(), IsEmpty());
    EXPECT_FALSE(can_tap("win_main.mc_diary.btn_next2"));
    tap("win_main.mc_diary.btn_title");
    start_run();
}

// The album opens from the diary at the page last shown; what is stuck stays until the book is left.
TEST_F(Ending, StickersAreStuckOnTheDiaryUntilItIsLeft) {
    g.日数 = 3;  // long enough for the first sticker, which this run earns
    die();
    open_diary();
    // Looks for whichever sticker she owns at least one of, so the test does not depend on which
    // one this run earns.
    const auto owned =
        std::ranges::find_if(g.g_object.nokoristickers_obj, [](auto& sticker) { return sticker.second > 0; });
    ASSERT_NE(owned, g.g_object.nokoristickers_obj.end());
    const int id = owned->first;
    const auto page_of_album = [&] { return text("win_main.mc_common.tf_page"); };

    tap("win_main.mc_diary.btn_sticker");
    EXPECT_FALSE(on_screen("win_main.mc_diary"));
    // The album opens on page 1, so reaching page 3, say, takes two turns.
    for (int page = 1; page < g.m_sticker.at(id).page; ++page) tap("win_main.mc_common.btn_right2");
    const std::string shown = page_of_album();
    // Places on the sheet are numbered from the base, so the base is taken off the id to find the
    // right one.
    tap(base::cat("win_main.mc_stickerlist.mc_sheet.mc_", id - g.g_object.base, ".mc_range"));
    EXPECT_TRUE(on_screen("win_main.mc_diary"));
    // Choosing a sticker returns to the diary with placing armed; the next tap on the page sticks
    // it there as st_001.
    tap_at({150, 200});
    EXPECT_EQ(element("win_main.mc_diary.mc_p1.st_001.picture").picture(), base::cat("stickers/", id));

    tap("win_main.mc_diary.btn_sticker");
    EXPECT_EQ(page_of_album(), shown);
    tap("win_main.mc_common.btn_back");
    EXPECT_TRUE(can_tap("win_main.mc_diary.btn_title"));
    tap_at({250, 300});
    EXPECT_EQ(element("win_main.mc_diary.mc_p1").find("st_002"), nullptr)
        << "closing the album disarms placing";

    tap("win_main.mc_diary.btn_title");
    EXPECT_EQ(element("win_main.mc_diary.mc_p1").find("st_001"), nullptr);
}

// The server may know of no scored run started, as after a move from an old device.
TEST_F(Ending, NoStartedRunsGiveNoAverages) {
    // With no runs counted there is nothing to divide by, so the average and the survival rate
    // stay 0 although the total score grows.
    g.g_playerdata.myrec.プレイ回数 = 0;
    g.g_sc.ss = 500;
    g.g_obj_ed.クリア = true;
    g.g_obj_ed.end_id = 12;
    results::終了処理(g);
    settle();
    EXPECT_GT(g.g_playerdata.myrec.累計スコア, 0);
    EXPECT_EQ(g.g_playerdata.myrec.平均スコア, 0);
    EXPECT_EQ(g.g_playerdata.myrec.生還率, 0);
}

TEST_F(Ending, AnEscapePlaysTheEndingAndListsItsBestBonuses) {
    // The save gives the escape something to use up: afterwards the account no longer has one and
    // the stored status is 2.
    save();
    g.g_obj_ed.クリア = true;
    g.g_obj_ed.end_id = 11;
    g.g_gameinfo.hard_mode = true;
    ui::play_script(g, Script().command("e0", "脱出").say("…").command("e1", "脱出"));
    read_messages();
    tap_at({205, 300});
    confirm_all();

    EXPECT_EQ(text("win_main.mc_diary.mc_p1.tf_result"), "1日目にいかだで脱出！");
    EXPECT_FALSE(g.g_playerdata.savedataexist);
    EXPECT_EQ(save_status(), 2);
    EXPECT_EQ(g.g_playerdata.myrec.生還率, 100);
    // The five names are joined in the order of their rows, so the check also covers which bonus
    // directly follows which.
    std::string names;
    for (int row = 1; row <= 5; ++row)
        names += text(base::cat("win_main.mc_diary.mc_p3.mc_bonus_info", row, ".tf_name"));
    EXPECT_THAT(names, HasSubstr("■プロフェッショナル■ノーリセット"));
}

TEST_F(Ending, TheSafetyModeRestartsForFreeAndCountsOnlyThePlay) {
    g.g_gameinfo.op_nonscore = true;
    save();
    // Forgets the requests made so far, so that the list shows whether the restart itself sends
    // anything.
    network.sent.clear();
    // Day 9 differs from the saved day 1, which makes it visible that the restart went back to the
    // save.
    g.日数 = 9;
    die();
    tap(restart_button);
    confirm_all();
    read_messages();
    EXPECT_TRUE(can_tap(explore_button));
    EXPECT_TRUE(on_screen("win_main.mc_bkg"));
    EXPECT_EQ(g.日数, 1);
    EXPECT_EQ(g.g_playerdata.restart_num, 1);
    EXPECT_THAT(network.sent, IsEmpty());

    network.intercept = [](auto&) { return Answer{"err=0"}; };
    die();
    tap("win_main.mc_gameover.btn_gotoresult");
    settle();
    EXPECT_EQ(dialog(), "スコアを算出しますか？");
    // Declining the score still counts the run under プレイ回数3, but it adds nothing to the total and
    // enters no ranking.
    tap("win_dialog.btn_cancel");
    confirm_all();
    EXPECT_EQ(element("win_main.mc_diary.mc_p1.mc_ts").frame(), 2);
    EXPECT_EQ(g.g_playerdata.myrec.プレイ回数3, 1);
    EXPECT_EQ(g.g_playerdata.myrec.累計スコア, 0);
    EXPECT_THAT(g.g_rankdata.my, IsEmpty());
}

// The safety mode ends the run only when the result is asked for, and the wait for it must not cover the
// dialog of a storage too full to keep the end: the result opens once room has been made.
TEST_F(Ending, AResultHeldBackByAFullStorageOpensOnceItIsKept) {
    g.g_gameinfo.op_nonscore = true;
    save();
    die();
    // Reading still works and everything that writes is refused, as on a full device.
    disk.refuses = [](auto& statement) { return !statement.sql.starts_with("SELECT"); };
    tap("win_main.mc_gameover.btn_gotoresult");
    wait(15'000);
    EXPECT_EQ(g.g_dialog_mode, "保存容量不足");
    // Room is made before the button is pressed, so the second attempt can store the end and the
    // result opens.
    disk.refuses = {};
    tap("win_dialog.btn_decide");
    settle();
    EXPECT_EQ(dialog(), "スコアを算出しますか？");
}

TEST_F(Ending, TheRunsOwnPointsDoNotPayForItsRestart) {
    // One point short of the price of 4000. The run that just ended earns points of its own, and
    // the dialog must still show 3999.
    g.g_playerdata.myrec.jkp = 3999;
    save();
    die();
    tap(restart_button);
    EXPECT_THAT(dialog(), HasSubstr("3999ptです"));
    EXPECT_FALSE(can_tap("win_dialog.btn_decide"));
}

TEST_F(Ending, APaidRestartWaitsForTheResultAndThenTakesItBack) {
    set_points(4000);
    save();
    g.日数 = 3;
    // The server handles each request, but its answer is held back for 20'000, so the restart is
    // chosen while the result is still on its way.
    network.intercept = [&](auto& request) { return Answer{network.fetch(request), 20'000}; };
    begin_dying();
    wait(100);
    tap("win_main.btn_msg_next");
    wait(8000);
    tap(restart_button);
    tap("win_dialog.btn_decide");
    EXPECT_THAT(network.sent.back().url, EndsWith("qor_base.php"));

    read_messages();
    EXPECT_TRUE(can_tap(explore_button));
    // The 4000 points are spent exactly, and the ranking entry of the dead run is taken out again.
    EXPECT_EQ(g.g_playerdata.myrec.jkp, 0);
    EXPECT_EQ(number_from("SELECT count(*) FROM t_rankdata"), 0);
    EXPECT_EQ(save_status(), 0);

    die();
    EXPECT_THAT(open_diary().back(), HasSubstr("No1.「"));
    // After the second death there is one sticker and one ranking entry: what the run taken back
    // had earned is not counted twice.
    EXPECT_EQ(g.g_playerdata.myrec.シール数, 1);
    EXPECT_EQ(g.g_rankdata.my.size(), 1);
}

TEST_F(Ending, ARestartThatFailsLeavesTheEndedRunAndIsNotPaidTwice) {
    set_points(4000);
    save();
    g.日数 = 9;
    die();
    // Returns the error shown, or an empty text if the restart went through, and closes the dialog
    // so that the next attempt can begin.
    const auto try_restart = [&] {
        tap(restart_button);
        confirm_all();
        const std::string error = dialog();
        if (!error.empty()) tap("win_dialog.btn_cancel");
        return error;
    };

    network.intercept = [](auto&) { return Answer{}; };
    EXPECT_THAT(try_restart(), HasSubstr("再開できませんでした"));
    network.intercept = {};
    // This time the server answers and it is the writing of the save that fails, so the points are
    // gone but the run has not restarted.
    disk.refuses = [](auto& statement) { return statement.sql.starts_with("INSERT INTO savedata"); };
    EXPECT_THAT(try_restart(), HasSubstr("セーブエラー"));
    EXPECT_EQ(g.日数, 9);

    disk.refuses = {};
    // The points cover one restart, so this attempt works only if the price is not asked a second
    // time. One restart is counted for the three tries.
    EXPECT_EQ(try_restart(), "");
    EXPECT_EQ(g.日数, 1);
    EXPECT_EQ(g.g_playerdata.restart_num, 1);
}

TEST_F(Ending, ARestartFromADamagedSaveKeepsTheEndedRun) {
    set_points(4000);
    save();
    disk.execute({"UPDATE savedata SET data='damaged'"}, {});
    g.日数 = 9;
    die();
    tap(restart_button);
    // The damage comes to light after the price has been confirmed. No restart is counted, and the
    // ended run can still go on to its result.
    EXPECT_THAT(confirm_all(), ElementsAre(HasSubstr("4000pt消費")));
    EXPECT_THAT(dialog(), HasSubstr("セーブエラー"));
    tap("win_dialog.btn_cancel");
    EXPECT_EQ(g.日数, 9);
    EXPECT_EQ(g.g_playerdata.restart_num, 0);
    EXPECT_EQ(save_status(), 2);
    EXPECT_TRUE(can_tap("win_main.mc_gameover.btn_gotoresult"));
}

TEST_F(Ending, ALostResultGivesTheSaveBackFourTimes) {
    save();
    network.intercept = [](auto&) { return Answer{}; };
    for (int failures = 1; failures <= 5; ++failures) {
        // Set anew each time because a give back returns to the saved day 1; staying at 9 is the
        // sign that the fifth failure gave nothing back.
        g.日数 = 9;
        g.g_obj_ed.end_id = death_of_thirst;
        results::終了処理(g);
        settle();
        // The first failure and the fifth share one wording, the three between them another.
        EXPECT_THAT(dialog(), HasSubstr(failures == 1 || failures == 5 ? "電波が良い状態で"
                                                                       : "電波状況に問題が無い場合"));
        EXPECT_EQ(save_status(), failures < 5 ? 1 : 2);
        EXPECT_EQ(g.日数, failures < 5 ? 1 : 9);
    }
}

TEST_F(Ending, ADamagedSaveIsNotReplacedByTheDeadRun) {
    save();
    disk.execute({"UPDATE savedata SET data='damaged'"}, {});
    network.intercept = [](auto&) { return Answer{}; };
    die();
    EXPECT_THAT(dialog(), HasSubstr("セーブエラー"));
    // The saved run cannot be read, so nothing is given back and the status stays at 2. Declining
    // and then confirming quits the game.
    EXPECT_EQ(save_status(), 2);
    tap("win_dialog.btn_cancel");
    tap("win_dialog.btn_decide");
    EXPECT_TRUE(shell.has_quit);
}

TEST_F(Ending, ARefusedResultGivesTheSaveBackAndAlwaysEndsInADialog) {
    for (const auto& [reply, words] :
         {std::pair{"err=112", "データ不整合"}, {"err=7", "err_id=7"}, {"", "err_id="}}) {
        save();
        network.intercept = [body = reply](auto&) { return Answer{body}; };
        g.g_obj_ed.end_id = death_of_thirst;
        results::終了処理(g);
        settle();
        EXPECT_THAT(dialog(), HasSubstr(words));
        EXPECT_EQ(save_status(), 1);
    }
}

TEST_F(Ending, AFailureThatComesAfterTheReturnToTheTitleIsDropped) {
    save();
    // The request fails, but only after 30'000, by which time she has long been back at the title.
    network.intercept = [](auto&) { return Answer{std::nullopt, 30'000}; };
    begin_dying();
    wait(100);
    tap("win_main.btn_msg_next");
    wait(8000);
    tap("win_main.mc_gameover.btn_gotoresult");
    wait(10'900);
    EXPECT_EQ(dialog(), "日記を作成しています。");
    // The dialog that says the diary is being made is already up; a little later it can be
    // cancelled, which leads back to the title.
    wait(200);
    tap("win_dialog.btn_cancel");
    // Lets the late failure arrive; it must open no dialog there and must not bring the save back.
    settle();
    EXPECT_EQ(dialog(), "");
    EXPECT_FALSE(g.g_playerdata.savedataexist);
    EXPECT_TRUE(can_tap("win_title.mc_title.btn_start"));
}

TEST_F(Ending, AnOlderBestResultKeepsItsPlaceOverAnEqualOne) {
    network.intercept = [&](auto& request) {
        // The rows are added as the request goes out, when the run's score stands in g_sc.all. Two
        // equal it and eight are one point lower, so the new result takes third place, behind both
        // older equals.
        for (int row = 0; row < 10; ++row)
            g.g_rankdata.my.push_back({.score = g.g_sc.all + (row < 2 ? 0 : -1)});
        return Answer{network.fetch(request)};
    };
    die();
    EXPECT_EQ(g.g_obj_ed.rank5, 3);
    // The eleventh result pushes out the last, so the table stays at ten rows.
    EXPECT_EQ(number_from("SELECT count(*) FROM t_rankdata"), 10);
}

}  // namespace
