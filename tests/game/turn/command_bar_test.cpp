/*
 * Checks the command buttons at the bottom of the screen and the covers over the status panel. The
 * same buttons serve at a cell and on the way, so labels, saving and the fourth button's task must
 * follow her whereabouts. Tests change these by setting out, turning back or arriving, then look
 * at labels and at what can be tapped. What is unlocked is held in g and reaches the screen when
 * the buttons or covers are refreshed.
 */
#include "game/turn/command_bar.h"

#include "game/core/tables/ids.h"
#include "game/turn/scene.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "game/world/travel.h"
#include "tests/support/fixture.h"

namespace {

using testing::HasSubstr;

class CommandBar : public RunTest {
protected:
    // Sets out for the neighbouring cell to the east and reads the messages, which leaves her on
    // the way with the buttons free.
    void set_out() {
        g.移動先 = {g.現在地x + 1, g.現在地y};
        world::移動開始(g);
        read_messages();
    }

    std::string_view main_label() { return element("win_main.mc_cmdbtn1.btn_1").label(); }
};

TEST_F(CommandBar, ARunStartsAtNoonWithSupplies) {
    EXPECT_EQ(g.天候, Weather::sunny);
    EXPECT_EQ(world::food_count(g, core::カロリーブロックid), 3);
    ASSERT_EQ(g.水入れ容器.size(), 1U);
    EXPECT_EQ(g.水入れ容器[0].水質, WaterQuality::clean);
    EXPECT_EQ(text("win_main.mc_mainstat.mc_geo.tf_geo"), "草原");
    // The place is described before she says a word.
    EXPECT_LT(opening.find("見渡す限り草原"), opening.find("流れ着いたのは"));
    // Needed beside the comparison above: if her words were missing, find() would give npos, the
    // largest value, and the order would seem right.
    EXPECT_NE(opening.find("流れ着いたのは"), std::string::npos);
    EXPECT_THAT(overflowing_texts(), testing::IsEmpty());
}

TEST_F(CommandBar, TheSecondPageTakesTheMessageWindowsPlace) {
    tap("win_main.mc_cmdbtn1.btn_4");
    // At a cell the fourth button turns to the second page, and button 7 there leads back. The
    // third button stays shut until it is unlocked.
    EXPECT_EQ(g.g_gamestatus, "cmdbtn2");
    EXPECT_FALSE(on_screen("win_main.mc_msg"));
    EXPECT_FALSE(can_tap("win_main.mc_cmdbtn2.btn_3"));

    tap("win_main.mc_cmdbtn2.btn_7");
    EXPECT_EQ(g.g_gamestatus, "cmdbtn1");
    EXPECT_TRUE(on_screen("win_main.mc_msg"));
}

TEST_F(CommandBar, AnUnlockedButtonAppearsWithItsPage) {
    // The entry names a button on the second page. Refreshing while the first page is up must
    // leave it waiting, and it is used up when its own page opens.
    g.g_cmdopen待ち_arr[1].push_back({"mc_cmdbtn2", "btn_3"});
    turn::コマンドボタン表示(g);
    EXPECT_EQ(g.g_cmdopen待ち_arr[1].size(), 1U);

    tap("win_main.mc_cmdbtn1.btn_4");
    EXPECT_TRUE(g.g_cmdopen待ち_arr[1].empty());
    tap("win_main.mc_cmdbtn2.btn_3");
    EXPECT_TRUE(on_screen("win_main.mc_map"));
}

TEST_F(CommandBar, TurningBackIsAskedFirst) {
    set_out();
    EXPECT_EQ(main_label(), "進む");
    EXPECT_FALSE(can_tap("win_main.mc_cmdbtn1.btn_save"));

    // On the way this button no longer turns the page but asks about going back. Saving is shut
    // until she is at a cell again.
    tap("win_main.mc_cmdbtn1.btn_4");
    EXPECT_THAT(read_messages(), HasSubstr("元の地点に戻ろうかしら"));
    tap("win_main.mc_bat_cmdbtn.btn_2");
    EXPECT_THAT(read_messages(), HasSubstr("やっぱり移動を続けよう"));
    EXPECT_EQ(main_label(), "進む");

    // The refusal has left the journey as it was, so the same question can be asked again and
    // answered with yes.
    tap("win_main.mc_cmdbtn1.btn_4");
    read_messages();
    tap("win_main.mc_bat_cmdbtn.btn_1");
    read_messages();
    EXPECT_EQ(main_label(), "探索");
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_save"));
}

TEST_F(CommandBar, SettingOutShowsTheArmourButtonsOwnFaceAgain) {
    stage::Element& armour = element("win_main.mc_mainstat.btn_defence");
    // Puts the button on another frame first, so that the label below can come only from setting
    // out.
    armour.go_to(1);
    set_out();
    EXPECT_EQ(armour.label(), "防具");
}

TEST_F(CommandBar, TheLabelsComeBackEvenIfTheSceneChangedAgainAfterArriving) {
    set_out();
    g.g_scene = Whereabouts::at_cell;
    turn::return_to_field(g);  // the arrival
    // By now she is already at the cell, so this call sees no change. It must not lose the
    // relabelling that the first one called for, or the button would stay at 進む with saving shut.
    turn::return_to_field(g);  // the end of a swarm, in the same script
    turn::コマンドボタン表示(g);
    EXPECT_EQ(main_label(), "探索");
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_save"));
}

TEST_F(CommandBar, CoversKeepTapsOffThePanel) {
    // Each icon has its own unlocking flag, so opening the weapons leaves the feeling icon
    // covered.
    g.g_cmdopenチェック_obj.武器 = true;
    turn::コマンドボタン表示(g);
    EXPECT_TRUE(can_tap("win_main.mc_mainstat.btn_armo"));
    EXPECT_FALSE(can_tap("win_main.mc_mainstat.ic_feeling"));

    g.g_cmdopenチェック_obj.heart = true;
    // While a message is shown, the weapon button is covered again although it is unlocked, but
    // the feeling icon can still be tapped.
    turn::アイコンカバーチェック更新(g, turn::CoverMode::mes表示);
    EXPECT_FALSE(can_tap("win_main.mc_mainstat.btn_armo"));
    EXPECT_TRUE(can_tap("win_main.mc_mainstat.ic_feeling"));
}

}  // namespace
