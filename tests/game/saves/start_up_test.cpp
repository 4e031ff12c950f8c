/*
 * Drives the game from switch-on to the title against scripted server replies, and checks the
 * account, the local database, the dialogs and the traced steps that come of it. Tests in which
 * storage has to outlive a launch hold a Device and ask it for one launch after another; the rest
 * use a single Driver or the GameTest fixture. A launch sends the load request on its way to the
 * title, so replies, network cuts and disk refusals are set up before it. Database files are
 * damaged only while the device is off.
 */
#include <fstream>

#include "game/results/ranking_lists.h"
#include "game/ui/state_dump.h"
#include "tests/support/device.h"
#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

using protocol::Verb;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Reads the option text back out of the database, not out of the game's memory, so it shows what a
// launch wrote. With no account row, at(0) throws and the test fails there.
std::string stored_config(playtest::Driver& game) {
    return sql(game, "SELECT * FROM t_local").at(0)["config"].text();
}

// Reads in binary mode so that no line ending is translated. A file that is missing gives an empty
// string and no error, so two missing files would compare equal; where that matters, callers check
// existence as well.
std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The empty braces are a default iterator, which marks the end of the stream.
    return {std::istreambuf_iterator<char>(file), {}};
}

// Launches the game itself, so the caller sets up the failure first and must not have launched.
// There has to be no cancel button: deciding is the one answer, and it quits. The dialog's text
// can still be read afterwards, as EveryRefusalEndsInADialogThatQuits does.
void expect_quit_dialog(playtest::Driver& game, std::string_view mode) {
    game.launch();
    game.settle();
    EXPECT_EQ(game.g.g_dialog_mode, mode);
    EXPECT_FALSE(game.on_screen("win_dialog.btn_cancel"));
    EXPECT_THAT(game.overflowing_texts(), testing::IsEmpty());
    game.tap("win_dialog.btn_decide");
    EXPECT_TRUE(game.shell.has_quit);
}

TEST(StartUp, RegistersOnceAndThenComesBackAsTheSameAccount) {
    Device device;
    playtest::Driver& first = device.to_title();
    // With no account stored, the first two fields are 1 and 0. The second launch sends 0 and the
    // stored device id in their place.
    EXPECT_THAT(last_request(first).fields, ElementsAre("1", "0", "2.2", "1"));
    EXPECT_EQ(stored_config(first), "0,0,0,0,1,0,0,0");
    // A copy, so that the comparisons below do not depend on what becomes of the first launch's
    // game.
    const PlayerAccount account = first.g.g_playerdata;
    EXPECT_GT(account.usr_id, 0);

    playtest::Driver& second = device.to_title();
    EXPECT_THAT(last_request(second).fields, ElementsAre("0", account.device_id, "2.2", "1"));
    EXPECT_EQ(second.g.g_playerdata.usr_id, account.usr_id);
    // The trace is part of the state dump, so the device id must not turn up inside any tag, not
    // even as a part of one.
    EXPECT_THAT(second.g.g_tracehis_arr, testing::Each(testing::Not(HasSubstr(account.device_id))));
}

TEST(StartUp, UpgradesAnOldOptionTextOverTwoLaunches) {
    Device device;
    // Only four fields, where a new account is stored with eight.
    sql(device.to_title(), "UPDATE t_local SET config='1,0,0,1'");
    playtest::Driver& game = device.to_title();
    // The launch that meets the old text only pads it with zeros. The fifth field turns to 1 at
    // the launch after that, which the last line of the test checks.
    EXPECT_EQ(stored_config(game), "1,0,0,1,0,0,0,0");
    // The options already count in the launch that widens the text.
    EXPECT_TRUE(game.g.g_gameinfo.op_nonscore);
    EXPECT_TRUE(game.g.g_gameinfo.only_normal_ev);
    EXPECT_EQ(stored_config(device.to_title()), "1,0,0,1,1,0,0,0");
}

TEST(StartUp, TurningTheLanguageOnKeepsTheNoticeHistoryAsStored) {
    Device device;
    sql(device.to_title(), "UPDATE t_local SET config='0,1,1,0,0,12 1 2 7,3,0'");
    // Against the text put in, the fifth field went from 0 to 1 and the third from 1 to 0. The
    // sixth is a list with spaces of its own and has to come back character for character, as do
    // the two fields after it.
    EXPECT_EQ(stored_config(device.to_title()), "0,1,0,0,1,12 1 2 7,3,0");
}

TEST(StartUp, WithoutStorageTheLoadingPanelStaysUnderTheDialog) {
    const playtest::ScratchFolder folder;
    // An ordinary file stands where the data folder should be, so nothing can be created beneath
    // it. Unlike permission bits, this also holds when the tests run as an administrator.
    const std::filesystem::path no_folder = folder.path() / "a file";
    // The unnamed stream closes at the end of this statement, so the file exists before the game
    // looks for its folder.
    std::ofstream(no_folder) << "x";
    playtest::Driver game({.data_dir = no_folder.string()});
    game.launch();
    game.settle();
    EXPECT_EQ(game.g.g_dialog_mode, "ファイル権限不許可");
    EXPECT_TRUE(game.on_screen("win_dialog.tf_mes"));
    EXPECT_TRUE(game.on_screen("mc_loading"));
    EXPECT_THAT(game.targets(), testing::IsEmpty());
}

// Which steps a start-up passed is what a problem report tells of it.
TEST(StartUp, TracesEachOfItsStepsInOrder) {
    Device device;
    playtest::Driver& first = device.to_title();
    // A save and one own result are stored first, so that the second launch has both to load and
    // its trace passes through those steps too.
    sql(first, "INSERT INTO savedata VALUES(1,'a save',1)");
    first.g.g_rankdata.my = {{.score = 20, .result = "1100001", .date = "2021.3.10"}};
    results::store_own_results(first.g);
    // Lets the storing of the result finish before the device is switched on again.
    first.settle();

    // power_on and not to_title, because the replies must be in place before the launch sends its
    // request.
    playtest::Driver& game = device.power_on();
    // Several of these values come back inside the expected tags: additem_addno as
    // additem_add_no=5, the spaces of prank_his as commas, the 40 of eva_dat as get_jkp_login=40,
    // and serv_mes without its last comma.
    override_replies(game, Verb::load,
                     {{"additem_addno", "5"},
                      {"res", "ありがとう,"},
                      {"eva_dat", "1000,40,"},
                      {"prank_his", "1 0 2 0 0 0 0 0"},
                      {"login_cum_num", "2"},
                      {"rank1", "7,3000,あ,1100001,30,1,2,1,2,3,20240105,"},
                      {"top_usr_id", "9999"},
                      {"serv_mes", "7,おしらせ,1,2,"}});
    playtest::reach_title(game);
    const std::vector<std::string>& tags = game.g.g_tracehis_arr;
    const auto from = std::ranges::find(tags, "*func_datacheck");
    const auto to = std::ranges::find(tags, "eof_loaddata");
    // If the first tag is missing, from is the end and this fails. If only the last one is
    // missing, this passes, which is why the next line is needed before to + 1 may be formed.
    ASSERT_LT(from, to);
    ASSERT_NE(to, tags.end());
    // The whole stretch is compared in order because single tags are ambiguous: plain numbers such
    // as 1 and 2 recur in nested steps, and 34 to 37 are each used twice.
    EXPECT_THAT(
        std::vector(from, to + 1),
        ElementsAre("*func_datacheck", "func_datacheck", "func_checkHandler", "1", "2b", "checkHandler2",
                    "endof_func_checkHandler", "h_loadsavedata", "2", "3a", "func_loadrankdata",
                    "func_h_loadrankdata", "1", "i=0", "func_loadData", "1", "2", "endof_func_loadData",
                    "func_h_loadData", "1", "2 vars.err=0", "3", "4", "6 after_ad_set", "7", "8", "9", "10",
                    "f_vis_ranktarget", "eof_vis_ranktarget", "11 before_make_rankdata",
                    "12 before_make_otherplayer_diary_data", "13 brfore_make_good_player_rankdata",
                    "14 before_make_evjk_name_data", "15", "16", "17", "18", "19 g_gameinfo.additem_add_no=5",
                    "20", "21", "22a", "22 before_make_eva_data", "23a", "23 prank_his=1,0,2,0,0,0,0,0",
                    "24 get_jkp_login=40", "25", "26 before_make_animaldata", "27 before_item_data", "28",
                    "28.5", "29", "30", "31", "32 before_device_check", "33", "34", "35", "36", "37",
                    "34 before_ic_data", "35 before_serv_mes", "serv_mes=7,おしらせ,1,2",
                    "36 after g_gameinfo.l_mes_fr_serv_arr=7,おしらせ,1,2",
                    "37 g_gameinfo.lauch_mes_his_arr=7,1,0", "38", "a", "eof_loaddata"));
    // The tags follow the heading directly, so the data check is also the first step that the dump
    // lists.
    EXPECT_THAT(ui::dump_state(game.g, [](int) {}),
                HasSubstr("\n★行動履歴\n*func_datacheck,func_datacheck,func_checkHandler,1,2b,"));
}

// The folder in which an unreadable database was set aside, or an empty path.
std::filesystem::path set_aside_folder(const std::filesystem::path& data_folder) {
    // The order of entries is unspecified, so with several matches any of them could be returned.
    // Both tests that call this begin with a new Device and look only once.
    for (const auto& entry : std::filesystem::directory_iterator(data_folder)) {
        if (entry.path().filename().string().starts_with("unreadable-")) return entry.path();
    }
    return {};
}

// Each way in which the database or its key can be spoilt: the game says that it cannot read what is
// stored, touches nothing until asked, and then sets it aside with its key and starts afresh.
TEST(StartUp, SetsAsideADatabaseThatItCannotReadAndStartsAfresh) {
    using Spoil = void (*)(const std::filesystem::path& database, const std::filesystem::path& key);
    const struct {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing. Their auto
        // parameters take their types from this signature.
        Spoil spoil;
    } spoilings[] = {
        {"overwritten",
         [](const auto& database, const auto&) { std::ofstream(database) << std::string(4096, 'x'); }},
        {"cut short",
         [](const auto& database, const auto&) { std::filesystem::resize_file(database, 2500); }},
        {"a byte flipped in a table",
         [](const auto& database, const auto&) {
             // Opening for both reading and writing keeps the rest of the file; writing alone
             // would empty it.
             std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
             // Offset 1324, well past the beginning of the file, so the damage is not in its first
             // bytes.
             file.seekp(1024 + 300);
             file.put('\x5a');
         }},
        {"its key gone", [](const auto&, const auto& key) { std::filesystem::remove(key); }},
    };
    // Each way of spoiling gets a Device of its own, so no folder set aside earlier can be found
    // by mistake. An ASSERT that fails ends the whole test, and the remaining ways are then not
    // tried.
    for (const auto& spoiling : spoilings) {
        SCOPED_TRACE(spoiling.name);
        Device device;
        sql(device.to_title(), "INSERT INTO savedata VALUES(1,'a save',1)");
        const int old_account = device.to_title().g.g_playerdata.usr_id;
        // Switched off first, so that no running game has the database open while it is damaged.
        device.power_off();
        const auto database = device.file("jk.db");
        const auto key = device.file("molvar2localDB.key");
        // Read before the spoiling, since one of the ways removes the key.
        const std::string key_bytes = file_bytes(key);
        spoiling.spoil(database, key);
        // Read after the spoiling: these are the bytes that must survive, first in place and then
        // in the folder set aside.
        const std::string spoilt = file_bytes(database);
        const bool had_key = std::filesystem::exists(key);

        playtest::Driver& game = device.power_on();
        game.launch();
        game.settle();
        ASSERT_EQ(game.g.g_dialog_mode, "データ読込不可");
        EXPECT_THAT(game.text("win_dialog.tf_mes"), HasSubstr("読み込めませんでした"));
        EXPECT_THAT(game.overflowing_texts(), testing::IsEmpty());
        // Showing the dialog alone must not have repaired, emptied or replaced the database.
        EXPECT_EQ(file_bytes(database), spoilt);

        // Deciding sets the old data aside and goes on; cancelling quits, as the next test shows.
        game.tap("win_dialog.btn_decide");
        playtest::reach_title(game);
        EXPECT_NE(game.g.g_playerdata.usr_id, old_account) << "a new account";
        EXPECT_FALSE(game.g.g_playerdata.savedataexist);
        const auto aside = set_aside_folder(database.parent_path());
        // Has to stop here: joined to an empty path, the names below would be looked up in the
        // working directory.
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(file_bytes(aside / "jk.db"), spoilt);
        // The key moves together with its database. Where it was already gone, none may appear in
        // the folder.
        EXPECT_EQ(std::filesystem::exists(aside / "molvar2localDB.key"), had_key);
        if (had_key) {
            EXPECT_EQ(file_bytes(aside / "molvar2localDB.key"), key_bytes);
        }
        // The query also needs the new database to have its savedata table, only without rows.
        EXPECT_TRUE(sql(game, "SELECT * FROM savedata").empty());
    }
}

TEST(StartUp, QuittingAtAnUnreadableDatabaseLeavesItAsItIs) {
    Device device;
    device.to_title();
    device.power_off();
    const auto database = device.file("jk.db");
    const std::string damaged(4096, 'x');
    // Opening for writing empties the file that the first launch made, so these bytes are all that
    // is left in it.
    std::ofstream(database, std::ios::binary) << damaged;

    playtest::Driver& game = device.power_on();
    game.launch();
    game.settle();
    // Unlike the dialogs that expect_quit_dialog checks, this one has a cancel button, and this is
    // the button that quits.
    game.tap("win_dialog.btn_cancel");
    EXPECT_TRUE(game.shell.has_quit);
    EXPECT_EQ(file_bytes(database), damaged);
    EXPECT_TRUE(set_aside_folder(database.parent_path()).empty());
}

// With no room to make its tables, the game says so and tries again once the player has made room.
TEST(StartUp, AFullDiskAtTheFirstLaunchIsToldAndTriedAgain) {
    Device device;
    playtest::Driver& game = device.power_on();
    // Refuses only statements that begin with CREATE, so making the tables fails while other
    // statements still reach the database. The hook is set before the launch, as that is when the
    // tables are made.
    game.disk.refuses = [](const platform::Statement& statement) {
        return statement.sql.starts_with("CREATE");
    };
    game.launch();
    game.settle();
    ASSERT_EQ(game.g.g_dialog_mode, "保存容量不足");
    EXPECT_THAT(game.text("win_dialog.tf_mes"), HasSubstr("空き容量が足りない"));
    EXPECT_THAT(game.overflowing_texts(), testing::IsEmpty());
    game.tap("win_dialog.btn_decide");
    game.settle();
    // The retry ran into the same refusal and brought the dialog back, so one failed retry does
    // not end the game.
    EXPECT_EQ(game.g.g_dialog_mode, "保存容量不足") << "still no room";

    // Without the hook the statements go through again, which stands for the room that the player
    // has made.
    game.disk.refuses = nullptr;
    game.tap("win_dialog.btn_decide");
    playtest::reach_title(game);
    EXPECT_GT(game.g.g_playerdata.usr_id, 0);
}

TEST(StartUp, ADataResetReplacesTheAccountAndDropsTheSave) {
    Device device;
    sql(device.to_title(), "INSERT INTO savedata VALUES(1,'a save',1)");
    playtest::Driver& game = device.power_on();
    // The reply carries a complete new identity next to the reset flag.
    override_replies(game, Verb::load,
                     {{"datareset_alert", "1"}, {"usr_id", "777"}, {"device_id", "anotherone"}});
    playtest::reach_title(game);

    const auto rows = sql(game, "SELECT * FROM t_local");
    // The account row is replaced, not joined by a second one. The check also guards the access to
    // rows[0].
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["usr_id"].as_int(), 777);
    EXPECT_TRUE(sql(game, "SELECT * FROM savedata").empty());
    EXPECT_FALSE(game.g.g_playerdata.savedataexist);
    const std::vector<std::string>& tags = game.g.g_tracehis_arr;
    const auto registered = std::ranges::find(tags, "4a");
    ASSERT_NE(registered, tags.end());
    // Four tags, from the one before 4a to the second after it. The ordinary start traced above
    // goes straight from 3 to 4; a reset puts 4a and 5 between them.
    EXPECT_THAT(std::vector(registered - 1, registered + 3), ElementsAre("3", "4a", "5", "4"));
}

TEST(StartUp, EveryRefusalEndsInADialogThatQuits) {
    const struct {
        std::map<std::string, std::string> reply;
        const char* mode;
        // Only the end is compared, since that is where the variable part stands: date12
        // 202405061530 becomes 2024/05/06 15:30, and err 5 becomes error_id=5. The id stays blank
        // because each case starts without an account.
        const char* text_ending;
        // Whether the loading text is still on the screen once the dialog has been answered.
        bool loading_stays;
    } cases[] = {
        {{{"err", "99"}, {"date12", "202405061530"}}, "メンテナンス中", "終了予定：2024/05/06 15:30", true},
        {{{"err", "998"}}, "メンテナンス中", "起動をお願い致します。", true},
        {{{"err", "999"}}, "アプリ更新", "更新をお願いします。", false},
        {{{"err", "112"}}, "データ不整合", "\n id=", false},
        {{{"err", "5"}}, "設定データロードエラー", "\n id=,error_id=5", false},
        {{{"item", "1|broken|"}}, "設定データロードエラー", "item 1, field 2: the text breaks off", false},
        {{{"detect_mobile", "computer"}}, "起動端末エラー", "アプリが非対応の端末です。", true},
    };
    for (const auto& each : cases) {
        // The ending names the case because the mode cannot: two of the modes occur twice.
        SCOPED_TRACE(each.text_ending);
        playtest::Driver game;
        override_replies(game, Verb::load, each.reply);
        expect_quit_dialog(game, each.mode);
        EXPECT_THAT(game.text("win_dialog.tf_mes"), EndsWith(each.text_ending));
        EXPECT_EQ(game.on_screen("mc_loading.mc_nowloading_txt"), each.loading_stays);
    }
}

TEST_F(GameTest, StartsNoFurtherWithoutAServer) {
    cut_network(*this);
    expect_quit_dialog(*this, "サーバ起動エラー");
}

TEST_F(GameTest, TakesAPageThatIsNoReplyAsALoadError) {
    // A web page, a byte that never occurs in UTF-8 and a percent escape without hex digits. The
    // answer goes to whatever request is sent.
    network.intercept = [](const auto&) { return playtest::Network::Answer{"<html>\xff%zz</html>"}; };
    expect_quit_dialog(*this, "設定データロードエラー");
}

TEST_F(GameTest, ReadsTheAccountOfTheStartUpReply) {
    override_replies(*this, Verb::load,
                     {{"my_jkp", "450"},
                      {"standard_rec", "9,id3 1 id8 1,52000,2,3,4 12,1,2,1,,"},
                      {"pro_rec", "30,41,3001,2,17,5,1,4,2,52000,"},
                      {"fixed_rank_info", "4,2"},
                      {"eva", "50"},
                      {"eva_dat", "9000,70,5000,60,1000,40,"},
                      {"login_cum_num", "35"}});
    launch();
    settle();
    const LifetimeRecord& record = g.g_playerdata.myrec;
    EXPECT_EQ(record.jkp, 450);
    EXPECT_THAT(record.stickers, ElementsAre(std::pair(3, 1), std::pair(8, 1)));
    EXPECT_THAT(record.additem, ElementsAre(4, 12));
    // Two thirds as a percentage, rounded to two places. The comparison is exact, so an unrounded
    // 66.666... would fail.
    EXPECT_EQ(record.生還率, 66.67);
    EXPECT_EQ(record.平均スコア, 1000);
    EXPECT_EQ(record.最高ランク, 4);
    EXPECT_EQ(record.暫定最高ランク, 0);
    EXPECT_EQ(g.g_playerdata.eva, 60);
    EXPECT_TRUE(g.g_playerdata.eva_type);
    // The trace test gets 40 from a login_cum_num of 2, and this reply gets 400 from 35.
    EXPECT_EQ(g.g_playerdata.get_jkp_login, 400);
}

TEST_F(GameTest, ReadsTheRankingsAndTuningOfTheStartUpReply) {
    override_replies(
        *this, Verb::load,
        {{"rank1",
          "7,3000,あ,1100001,30,1,2,1,2,3,20240105,9,1000,い,1800000,3,2,2,4,5,6,20241231,incomplete,"},
         {"rank1_d", "t#8#d#3,"},
         {"top_usr_id", "9999"},
         {"config", "0,1,0,0.5,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,0.3,24,1.5,1.25"},
         {"pranking_dat", "1,90,1 0 0 0 0 0 0,5,3,1,2,80,,5,0,0,3,80,,5,1,1,4,70,,5,1,1,"},
         {"av", "0,0,0,0,0,0,35.7,0,0,9,10,11,12,13"},
         {"additem", "1,1,a,0,0,1,0,0,5,1,2,1,b,0,0,1,0,0,1,0,3,1,c,0,0,1,0,0,2,1,"}});
    reach_title();
    // Each row has eleven fields. The lone "incomplete" after the second row does not make a
    // third.
    ASSERT_EQ(g.g_rankdata.to.size(), 2u);
    EXPECT_EQ(g.g_rankdata.to[0].diary, "t#8#d#3");
    // 20240105 loses its leading zeros.
    EXPECT_EQ(g.g_rankdata.to[0].date, "2024.1.5");
    EXPECT_EQ(g.g_rankdata.to[1].no, 2);
    EXPECT_EQ(g.g_rankdata.to[1].cs, 6);
    // The scores 3000 and 1000 average 2000, so the leader is 0.5 above, and the 0.3 in config
    // caps it.
    EXPECT_EQ(g.g_sc_ad_p, 0.3) << "the leader is 50% above the average, which the limit cuts";

    std::vector<int> places;
    for (const GoodPlayerRow& row : g.g_rankdata.go) places.push_back(row.no);
    // The scores are 90, 80, 80 and 70: equal scores share a place, and the next place is skipped.
    EXPECT_THAT(places, ElementsAre(1, 2, 2, 4));
    // One in three, from the last two fields of the first row.
    EXPECT_EQ(g.g_rankdata.go[0].live, 33.33);

    // The 35.7 in av, with its fraction dropped.
    EXPECT_EQ(g._調整開始日数, 35);
    EXPECT_EQ(g.go_rader_obj.av_co, 13);
    // Most numbers in config and av equal their own position counted from zero, so a field read
    // from the wrong place shows up as a wrong number.
    EXPECT_EQ(g.m_称号判定係数obj.pa_fe_dream, 4);
    EXPECT_EQ(g.m_称号判定係数obj.pa_trap, 22);
    EXPECT_EQ(g.m_hardmode_adj_p.feel, 1.25);
    EXPECT_FALSE(element("win_title.mc_move.mc_pass.btn_decide").visible());

    std::string offers;
    for (const StartingItemRecord& offer : g.m_additem_arr) offers += offer.説明;
    // The last two fields are 5,1 for a, 1,0 for b and 2,1 for c. Rows ending in 1 come first, the
    // lower number before the higher, so b comes last in spite of its 1.
    EXPECT_EQ(offers, "cab");
}

TEST(StartUp, OwnResultsComeBackWithTheirDiaries) {
    Device device;
    playtest::Driver& first = device.to_title();
    // The quotes in the name would end an SQL string if they were stored unescaped, and the spaces
    // in name and diary must not split them.
    first.g.g_rankdata.my = {
        {.score = 900, .name = "渚 '凪'", .result = "1600070", .date = "2021.3.9", .diary = "t#8 g#2"},
        {.score = 20, .result = "1100001", .date = "2021.3.10"}};
    results::store_own_results(first.g);
    first.settle();

    const auto& own = device.to_title().g.g_rankdata.my;
    ASSERT_EQ(own.size(), 2u);
    // No number was given when storing; the places 1 and 2 come from the order in the list.
    EXPECT_EQ(std::tie(own[0].no, own[0].name, own[0].result, own[0].date, own[0].diary),
              std::tuple(1, "渚 '凪'", "1600070", "2021.3.9", "t#8 g#2"));
    EXPECT_EQ(std::tie(own[1].no, own[1].date, own[1].diary), std::tuple(2, "2021.3.10", ""));
}

}  // namespace
