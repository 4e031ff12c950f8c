/*
 * Walks through the screens that lead off the title: rankings, records, collection, stickers and
 * the move of an account by password. The Menus tests act as a player would, tapping and typing on
 * elements named by their path, and often put data straight into g before they open the screen
 * that draws it. The last test uses drivers of its own on one server instead, to follow an account
 * into a new data folder.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "server/host/builtin.h"
#include "tests/support/fixture.h"

namespace {

using base::cat;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto back = "win_main.mc_common.btn_back";
constexpr auto next_page = "win_main.mc_common.btn_right2";
constexpr auto page_text = "win_main.mc_common.tf_page";

class Menus : public GameTest {
protected:
    void SetUp() override { reach_title(); }

    void open_tab(int tab) {
        g.g_gameinfo.explain_ranking = 1;
        tap("win_title.mc_title.btn_ranking");
        tap(cat("win_main.mc_ranking.btn_", tab));
    }

    void offer_password(std::string_view password) {
        type("win_title.mc_move.mc_pass.tf_pass", password);
        tap("win_title.mc_move.mc_pass.btn_decide");
        // Lets the answer arrive, so that the caller can read the dialog whether the password was
        // refused on the spot or sent to the server first.
        settle();
    }
};

TEST_F(Menus, RankingRowsComeOneByOneAndOpenTheirDiaries) {
    // Four rows fit on a page, so nine fill three pages, and the last one, index 8, stands alone
    // as li_1 on page three. That is why a visible li_2 there could only be left over from an
    // earlier page.
    g.g_rankdata.to.assign(9, {.name = "なぎ", .result = "x", .club = 99});
    // A stored entry is a row of keys and values split by #: d is the day and t the hour, so 2 and
    // 7 are read out as 2日目 7時頃.
    g.g_rankdata.to[8].diary = "a#sl_ca#d#2#t#7";
    open_tab(1);
    wait(250);
    EXPECT_TRUE(on_screen("win_main.mc_ranklist.li_2"));
    EXPECT_FALSE(on_screen("win_main.mc_ranklist.li_3"));
    EXPECT_EQ(text("win_main.mc_ranklist.li_1.tf_club"), "？？？");

    tap(next_page);
    tap(next_page);
    settle();
    EXPECT_FALSE(on_screen("win_main.mc_ranklist.li_2")) << "an earlier page's reveal went on";
    tap("win_main.mc_ranklist.li_1.btn_tapable_r");
    EXPECT_EQ(text("win_oped_mes.mc_others_diary.tf_diary"), "2日目 7時頃 ケーキの夢を見た。");

    // The first tap closes just the diary and leaves the list on its last page; the two after it
    // lead back to the title.
    tap(back);
    EXPECT_EQ(text(page_text), "3 / 3");
    EXPECT_FALSE(can_tap(next_page));
    tap(back);
    tap(back);
    EXPECT_TRUE(can_tap("win_title.mc_title.btn_start"));
}

TEST_F(Menus, GoodPlayersShareCrownsAndTheListMayBeLeftAtOnce) {
    // The second player shares place 1 and so gets the crown of frame 1 despite standing in row 2.
    // Of the numbers for S, A and B the zero in the middle is left out of the text.
    g.g_rankdata.go = {{.no = 1}, {.no = 1, .his_obj = {1, 0, 3}}, {.no = 3}};
    open_tab(5);
    EXPECT_EQ(element("win_main.mc_pranking.li_2.mc_crown").frame(), 1);
    EXPECT_EQ(text("win_main.mc_pranking.li_2.tf_rank"), "S-1,B-3");
    tap(back);
    settle();
    tap("win_main.mc_ranking.btn_6");
    EXPECT_EQ(text(page_text), "0 / 0");
}

TEST_F(Menus, TheRecordsNameWhatIsNotMeasuredYetAndGradeThePlayer) {
    g.g_playerdata.myrec.最高ランク = 3;
    g.g_playerdata.myrec.最高ランク時期 = 99;
    // The first pair fixes the type for the whole list: 150.0 makes it double, so 39.5 keeps its
    // half. It is not rounded up to 40, where F begins, and remains a G.
    for (const auto& [score, mark] : {std::pair{150.0, "S"}, {99, "A"}, {40, "F"}, {39.5, "G"}}) {
        g.g_playerdata.eva = score;
        tap("win_title.mc_title.btn_record");
        EXPECT_EQ(text("win_title.mc_record.mc_p1.li_1.tf_val"), "未算出");
        EXPECT_EQ(text("win_title.mc_record.mc_p1.li_4.tf_val"), "( - )");
        tap("win_title.mc_record.btn_right3");
        EXPECT_EQ(element("win_title.mc_record.mc_p2.mc_rank.mc_rankmark").label(), mark);
        tap("win_title.mc_record.btn_back");
    }
}

TEST_F(Menus, EveryItemOfTheCollectionFitsItsRow) {
    tap("win_title.mc_title.btn_record");
    tap("win_title.mc_record.btn_ic");
    EXPECT_THAT(text("win_main.mc_iclist.li_1.tf_name") + text("win_main.mc_iclist.li_1.tf_explain"),
                HasSubstr("？？？"));
    tap(back);
    // The list is opened anew after this, so that it draws the real names and descriptions in
    // place of ？？？; their length is what has to fit.
    for (CollectionEntry& entry : g.g_object.ic表示用arr) entry.f = true;
    tap("win_title.mc_record.btn_ic");
    for (; can_tap(next_page); tap(next_page)) ASSERT_THAT(overflowing_texts(), IsEmpty()) << text(page_text);
}

TEST_F(Menus, AStickerIsStuckAsOftenAsItIsOwnedAndComesOffAgain) {
    constexpr stage::Point here{150, 200}, there{280, 400};
    const auto stuck = [&](const char* name) {
        return element("win_title.mc_record.mc_p1").find(name) != nullptr;
    };
    // One copy of sticker 11 is owned. With nine to a sheet it is the second on page two, while
    // the first on page one is not owned and its tap only tells how to earn it.
    g.g_playerdata.myrec.stickers = {{11, 1}};
    tap("win_title.mc_title.btn_record");
    tap("win_title.mc_record.btn_sticker");
    tap("win_main.mc_stickerlist.mc_sheet.mc_1.mc_range");
    EXPECT_EQ(text("win_dialog.tf_mes"), "※シール入手条件\n3日以上生き延びる。");
    tap("win_dialog.btn_cancel");
    tap(next_page);
    EXPECT_THAT(overflowing_texts(), IsEmpty());
    tap("win_main.mc_stickerlist.mc_sheet.mc_2.mc_range");

    tap_at(here);
    // The only copy is already stuck at the first point, so this tap must add nothing.
    tap_at(there);
    EXPECT_EQ(element("win_title.mc_record.mc_p1.st_001.picture").picture(), "stickers/11");
    EXPECT_FALSE(stuck("st_002"));
    // A tap on a stuck sticker takes it off and frees the copy, which can then be stuck at the
    // other point, again as st_001.
    tap_at(here);
    EXPECT_FALSE(stuck("st_001"));
    tap_at(there);
    EXPECT_TRUE(stuck("st_001"));
    tap("win_title.mc_record.btn_back");
    EXPECT_FALSE(stuck("st_001"));
}

TEST_F(Menus, LeavingTheAlbumOfTheRecordsTakesTheMainWindowAway) {
    tap("win_title.mc_title.btn_record");
    tap("win_title.mc_record.btn_sticker");
    EXPECT_TRUE(on_screen("win_main.mc_stickerlist"));
    tap(back);
    EXPECT_FALSE(on_screen("win_main"));
    EXPECT_TRUE(can_tap("win_title.mc_record.btn_sticker"));
}

TEST_F(Menus, APasswordIsCheckedBeforeItIsSent) {
    tap("win_title.mc_title.btn_delete");
    // Forgets what was sent so far, so that the count at the end covers the passwords alone. Of
    // the six only 123456 passes the checks on the device, and the server finds no match for it.
    network.sent.clear();
    const std::pair<std::string, std::string> cases[] = {
        {"password", "何も入力されていません"},
        {"12345", "6文字以上"},
        {"123456789012345", "14文字以内"},
        {"abc:def", "使えません"},
        {"123456", "一致しません"},
        {g.g_playerdata.device_id, "必要はありません"},
    };
    for (const auto& [password, objection] : cases) {
        offer_password(password);
        EXPECT_THAT(text("win_dialog.tf_mes"), HasSubstr(objection));
        tap("win_dialog.btn_cancel");
    }
    EXPECT_EQ(network.sent.size(), 1);
    EXPECT_TRUE(can_tap("win_title.mc_title.btn_start"));
}

TEST(Transfer, MovesTheAccountToAnotherDataFolderWholeOrNotAtAll) {
    // The folders are declared first and so are destroyed last, after the server and the drivers
    // that work in them.
    const playtest::ScratchFolder server_folder, new_folder;
    const server::Builtin server({.data_dir = server_folder.path(), .settings = settings::defaults()});
    playtest::Options options;
    options.settings.server_url = server.url();

    playtest::Driver old_device(options);
    playtest::reach_title(old_device);
    playtest::start_run(old_device);
    // A reference into the old device, which therefore has to live until the last comparison.
    const PlayerAccount& moved = old_device.g.g_playerdata;

    options.data_dir = new_folder.path();
    {
        playtest::Driver device(options);
        playtest::reach_title(device);
        device.tap("win_title.mc_title.btn_delete");
        device.type("win_title.mc_move.mc_pass.tf_pass", moved.device_id);
        // With the disk refusing everything the move must fail as a whole: the play count in
        // memory stays 0 too, although the old device has started a run.
        device.disk.refuses = [](auto&) { return true; };
        device.tap("win_title.mc_move.mc_pass.btn_decide");
        device.settle();
        EXPECT_THAT(device.text("win_dialog.tf_mes"), HasSubstr("内部エラー"));
        EXPECT_EQ(device.g.g_playerdata.myrec.プレイ回数, 0);

        device.disk.refuses = {};
        device.tap("win_dialog.btn_cancel");
        // The password is still in its field, and the server must accept it a second time after
        // the failed attempt.
        device.tap("win_title.mc_move.mc_pass.btn_decide");
        device.settle();
        EXPECT_EQ(device.text("win_dialog.tf_mes"), "データの移行が完了しました！");
        EXPECT_EQ(device.text("win_title.mc_record.mc_p1.li_7.tf_val"), "1 回");
    }
    // The device above is gone by the end of its block, so this launch knows the account only from
    // what was stored in the folder.
    playtest::Driver next_launch(options);
    playtest::reach_title(next_launch);
    EXPECT_EQ(next_launch.g.g_playerdata.usr_id, moved.usr_id);
}

}  // namespace
