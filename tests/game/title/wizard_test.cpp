/*
 * Walks through the pages that set up a new run: names, difficulty, then options with starting
 * items. The fixture loads five offers and gives the player points and earlier plays, and its
 * helpers tap through the pages as a player would. Choices gather in g and on the screen until the
 * last page sends them. Some tests call the unlocking and club functions directly, without the
 * pages.
 */
#include "base/text.h"
#include "game/title/clubs.h"
#include "game/title/starting_items.h"
#include "tests/support/device.h"
#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

using protocol::Verb;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* next = "win_title.btn_next";
constexpr const char* back = "win_title.btn_back";
constexpr const char* safety = "win_title.mc_d3.cb_1";
constexpr const char* no_live_ranking = "win_title.mc_d3.cb_2";
constexpr const char* hard = "win_title.mc_d3.cb_4";

class Wizard : public GameTest {
protected:
    // A veteran with 100 points. Offers 1 and 2 cost 60 and 50, 3 is for the safety mode, 4 and 5 are locked.
    void SetUp() override {
        // Each offer takes ten fields, among them its number, the item's id, the name, the price,
        // 1 if it is locked, and the amount. Offer 1 is three of item 86 for 60 points.
        override_replies(*this, Verb::load,
                         {{"additem",
                           "1,86,食べ物,60,0,3,0,0,1,0,2,14,水,50,0,1,0,0,2,0,3,14,安心,0,0,1,3,1,3,0,"
                           "4,86,高い,900,1,1,0,0,4,0,5,14,安い,90,1,1,0,0,5,0,"}});
        reach_title();
        g.g_playerdata.myrec.jkp = 100;
        // With a count of 0 the options page would show neither items nor rivals, so this has to
        // be set before that page is reached.
        g.g_playerdata.myrec.プレイ回数2 = 2;
        tap("win_title.mc_title.btn_start");
    }

    void type_names(const std::string& family, const std::string& given) {
        element("win_title.mc_d1.tf_sei").set_text(family);
        element("win_title.mc_d1.tf_mei").set_text(given);
    }
    void to_options() {
        tap(next);
        tap(next);
    }
    void pick_items(std::initializer_list<int> rows) {
        tap("win_title.mc_d3.mc_additem.btn_additem");
        for (const int row : rows) {
            const stage::Element& area =
                element(base::cat("win_main.mc_additem.li_", row, ".btn_tapable_additem"));
            // The tap goes to a point on the stage and not to the element, so a row that is
            // covered takes it on its cover, as it would under a finger. Rows count from 1 on the
            // page in view.
            tap_at(area.to_stage(area.bounds().centre()));
        }
        EXPECT_THAT(overflowing_texts(), IsEmpty());
        tap("win_main.mc_common.btn_back");
    }
    std::string ticks() {
        std::string result;
        // The order is safety, no live ranking, hard, so "xx-" means the first two are ticked.
        // Frame 2 is the ticked one.
        for (const char* box : {safety, no_live_ranking, hard})
            result += element(box).frame() == 2 ? 'x' : '-';
        return result;
    }
};

TEST_F(Wizard, BuildsTheNamesFromWhatWasTyped) {
    // Kept before anything is typed, because tapping next changes the names in g.
    const std::string proposed = g.名前;
    // A given name of blanks, half or full width, falls back to the proposed name, and an empty
    // family name leaves no leading space. Colons, commas and inner spaces become full-width, so
    // the one plain space left is that between the two names.
    const struct {
        std::string family, given, full;
    } cases[] = {
        {"海野", "なぎ", "海野 なぎ"},
        {"", "なぎ", "なぎ"},
        {"海野", " 　", "海野 " + proposed},
        {"a:b", "c,d e", "a：b c，d　e"},
    };
    for (const auto& each : cases) {
        type_names(each.family, each.given);
        tap(next);
        EXPECT_EQ(g.氏名, each.full);
        tap(back);
    }

    // One more step back from the names leaves the wizard for the title. The family name comes
    // back in its converted form.
    tap(back);
    tap("win_title.mc_title.btn_start");
    EXPECT_EQ(text("win_title.mc_d1.tf_sei"), "a：b") << "the next wizard remembers it";
    // Ten characters are typed and the field keeps the first eight.
    type("win_title.mc_d1.tf_mei", "あいうえおかきくけこ");
    EXPECT_EQ(text("win_title.mc_d1.tf_mei"), "あいうえおかきく");
}

TEST_F(Wizard, SendsTheChoicesAndStoresTheOptions) {
    type_names("海野", "なぎ");
    tap(next);
    tap("win_title.mc_difficulty.mc_10.btn_tapable_b");
    EXPECT_THAT(overflowing_texts(), IsEmpty());
    tap(next);
    EXPECT_THAT(overflowing_texts(), IsEmpty());
    tap(safety);
    tap("win_title.mc_d3.mc_btr.cb_6");
    pick_items({1, 3});
    // Fixed before the last tap, so that whatever is rolled on leaving the page gives the same
    // request each time.
    dice.always = 0;
    tap(next);

    const std::string user = base::cat(g.g_playerdata.usr_id);
    // The 40 is what remains of 100 points after offer 1 for 60 and offer 3 for nothing. "86 14 "
    // lists the ids of the items, not the offers' numbers, with a space after each.
    EXPECT_THAT(last_request(*this).fields,
                ElementsAre("10", "なぎ", "2.2", user, "40", "0", "1", "86 14 ", "80", "5", "10", "1", "1",
                            "1", "1", "海野", "1", "1"));
    EXPECT_EQ(network.sent.back().bearer, g.g_playerdata.device_id);
    EXPECT_EQ(sql(*this, "SELECT * FROM t_local")[0]["config"].text(), "1,1,0,0,1,0,0,0");
}

TEST_F(Wizard, OptionsSwitchEachOther) {
    to_options();
    // Safety brings no live ranking with it and clears hard. Unticking safety leaves no live
    // ranking on, but unticking no live ranking takes safety off too. Hard clears safety and
    // leaves no live ranking as it was. So safety is not seen without no live ranking, nor
    // together with hard.
    const std::pair<const char*, const char*> steps[] = {
        {hard, "--x"}, {safety, "xx-"}, {safety, "-x-"},          {safety, "xx-"},
        {hard, "-xx"}, {safety, "xx-"}, {no_live_ranking, "---"},
    };
    for (const auto& [box, expected] : steps) {
        tap(box);
        EXPECT_EQ(ticks(), expected);
    }
}

TEST_F(Wizard, ItemsAreBoughtOnlyWithPointsInHand) {
    to_options();
    // Offer 1 takes 60 of the 100 points, and the 40 left can't pay the 50 for offer 2.
    pick_items({1, 2, 3, 4});  // then too dear, covered, locked
    EXPECT_EQ(text("win_main.mc_additem.tf_jkp"), "40");
    EXPECT_EQ(title::chosen_starting_items(g).size(), 1u);
    // Tapping a chosen item gives it back: the points return to 100, and offer 2 then brings them
    // down to 50.
    pick_items({1, 2});
    EXPECT_EQ(text("win_main.mc_additem.tf_jkp"), "50");

    // Ticking hard drops what was bought and pays it back in full, and the dialog mode records
    // that this has happened.
    tap(hard);
    EXPECT_EQ(g.g_dialog_mode, "アイテム選択リセット実行");
    EXPECT_THAT(title::chosen_starting_items(g), IsEmpty());
    EXPECT_EQ(text("win_main.mc_additem.tf_jkp"), "100");
}

TEST_F(Wizard, LeavingTheSafetyModeAsksBeforeDroppingItsItems) {
    to_options();
    // Safety can be left through its own box or through no live ranking, and both must ask first.
    // The second round starts from "-x-", where the first one ended, and ticking safety gives
    // "xx-" again.
    for (const auto& [box, after] : {std::pair{safety, "-x-"}, {no_live_ranking, "---"}}) {
        tap(safety);
        pick_items({3});
        tap(box);
        tap("win_dialog.btn_cancel");
        EXPECT_EQ(ticks(), "xx-");
        tap(box);
        tap("win_dialog.btn_decide");
        EXPECT_EQ(ticks(), after);
        EXPECT_THAT(title::chosen_starting_items(g), IsEmpty());
    }
}

TEST_F(Wizard, TheItemListTurnsItsPages) {
    to_options();
    tap("win_title.mc_d3.mc_additem.btn_additem");
    EXPECT_THAT(text("win_main.mc_additem.li_1.tf_explain"), testing::StartsWith("食べ物 ( 3"));
    tap("win_main.mc_common.btn_right2");
    // A page holds four offers, so the fifth stands alone in the first row of page 2. Being
    // locked, it hides its name but still shows its price.
    EXPECT_EQ(text("win_main.mc_common.tf_page"), "2 / 2");
    EXPECT_EQ(text("win_main.mc_additem.li_1.tf_name"), "？？？");
    EXPECT_EQ(text("win_main.mc_additem.li_1.tf_cost"), "90pt消費");
    EXPECT_FALSE(on_screen("win_main.mc_additem.li_2"));
}

TEST_F(Wizard, ARunUnlocksTheFirstAffordableItemAndNoSecond) {
    // With 100 points, offer 4 at 900 is out of reach, so offer 5 at 90 is unlocked. The result of
    // the run holds the item's id 14, while the lasting record holds the offer's number 5.
    title::additemチェック(g);
    EXPECT_THAT(g.g_obj_ed.additem_arr, ElementsAre(14));
    // Now offer 4 could be paid for as well, but this run has had its unlock, so a second call
    // must add nothing.
    g.g_playerdata.myrec.jkp = 5000;
    title::additemチェック(g);  // it ends again after a restart
    EXPECT_THAT(g.g_obj_ed.additem_arr, ElementsAre(14));
    EXPECT_EQ(title::additem_obj_to_string(g.g_playerdata.myrec.additem), "5");
}

TEST_F(Wizard, ANewPlayerIsOfferedNeitherItemsNorRivals) {
    LifetimeRecord& record = g.g_playerdata.myrec;
    record.プレイ回数2 = 0;
    to_options();
    EXPECT_FALSE(on_screen("win_title.mc_d3.mc_additem"));
    EXPECT_FALSE(on_screen("win_title.mc_d3.mc_btr"));
    EXPECT_TRUE(record.btr開示アラート);
    // The 100 points would pay for offer 5, so the play count of 0 is what prevents the unlock.
    title::additemチェック(g);
    EXPECT_THAT(g.g_obj_ed.additem_arr, IsEmpty());
}

TEST_F(GameTest, ClubsRollWithinTheirRanges) {
    g.部活 = 9;
    // The lowest and the highest roll give both ends of each range, both included: hp runs from
    // 110 to 120. The second call replaces the first one's values and doesn't add to them. The
    // reference body sees both results.
    dice.always = 0;
    title::部活関連パラメータ設定(g);
    const GrowthProfile& body = g.g_成長;
    EXPECT_EQ(std::tie(body.初期hp, body.初期st, body.初期ag, body.初期de, body.初期co),
              std::tuple(110, 4, 15, 1, 10));
    dice.always = 0.999;
    title::部活関連パラメータ設定(g);
    EXPECT_EQ(std::tie(body.初期hp, body.初期st, body.初期ag, body.初期de, body.初期co),
              std::tuple(120, 10, 20, 5, 20));
    EXPECT_EQ(std::tie(body.初期he, body.最高agup_p, g.g_f.現実逃避_p, g.g_f.現実逃避_m),
              std::tuple(80, 1, 2.5, 0.4));
}

}  // namespace
