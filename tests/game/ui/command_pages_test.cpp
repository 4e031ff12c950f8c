/*
 * Plays short scripts whose commands act on the run as the pages go by: stat rises, the hot
 * spring, mood changes, disasters and shakes. A command takes effect when its place in the script
 * is reached, so the tests set up g first, play the script and then compare the text with g, the
 * screen and the music.
 */
#include "game/turn/illness.h"
#include "game/ui/message.h"
#include "game/world/inventory.h"
#include "tests/support/fixture.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class CommandPages : public RunTest {
protected:
    std::string play(const Script& script) {
        ui::play_script(g, script);
        return read_messages();
    }

    // The next check finds her desperate.
    void despair() {
        // Clears the whole of g_object, so a caller must set its own fields, such as 戦闘中,
        // afterwards.
        g.g_object = {};
        g.g_感情強度obj.必死 = 60;
    }
};

TEST_F(CommandPages, RisesApplyWhenTheirLineIsReached) {
    const int stamina = g.最大体力, strength = g.最大腕力;
    // The two values are used up in order, one per command: 3 before the first page, 10 once it
    // has been read.
    g.g_object.hp_up_val = {3, 10};
    g.g_object.st_up_val = -2;
    ui::play_script(
        g,
        Script().command("%p", "飲食hp_up").say("一").command("%p", "飲食hp_up").command("%p", "飲食st_up"));
    EXPECT_EQ(g.最大体力, stamina + 3);
    read_messages();
    EXPECT_EQ(g.最大体力, stamina + 13);
    EXPECT_EQ(g.最大腕力, strength - 2);
}

TEST_F(CommandPages, ACureLeavesTheListEvenWhenItsPageIsLost) {
    g.g_病気arr = {Illness::cold, Illness::stomach_ache};
    turn::restore_illnesses(g);
    turn::cure(g, Illness::cold);
    // The script holds no &d command, so the cure is not told, yet the list and the status text
    // have both lost the cold.
    play(Script().say("治ったことは語られない。"));
    EXPECT_THAT(g.g_病気arr, testing::ElementsAre(Illness::stomach_ache));
    EXPECT_EQ(text("win_main.mc_param.tf_status"), "腹痛");
}

TEST_F(CommandPages, ACharmSurvivesTheHotSpringAndRecordsNoEnd) {
    world::add_count(g, item("お守り"), 1);
    g.最大体力 = 75;
    g.g_object.温泉死亡 = true;
    const std::string told = play(Script().say("入浴").command("ch", "入浴体力").say("湯上がり"));
    EXPECT_THAT(told, testing::ContainsRegex("入浴.*のぼせ上がって.*よみがえった.*湯上がり"));
    // Half of the maximum of 75, rounded up.
    EXPECT_EQ(g.体力, 38);
    EXPECT_EQ(g.g_obj_ed.end_id, 0);
}

TEST_F(CommandPages, TheHotSpringEndsTheRunWithoutACharm) {
    g.g_object.温泉死亡 = true;
    const std::string told = play(Script().say("入浴").command("ch", "入浴体力").say("湯上がり"));
    EXPECT_THAT(told, HasSubstr("のぼせ上がって"));
    EXPECT_THAT(told, Not(HasSubstr("湯上がり")));
    EXPECT_EQ(g.g_obj_ed.end_id, 43);
    EXPECT_EQ(music.track, "my_snd3");
    EXPECT_TRUE(on_screen("win_main.mc_gameover")) << text("win_dialog.tf_mes");
}

TEST_F(CommandPages, ANewEmotionIsAnnouncedInPlaceAndCostsTheStrategy) {
    despair();
    g.g_strat = Strategy::food;
    const std::string told = play(Script().say("前").command("fe", "_戦闘受け").say("後"));
    EXPECT_THAT(told,
                testing::ContainsRegex("前.*は必死状態になった。.*方針を守ることができなくなった。.*後"));
    EXPECT_EQ(g.g_strat, Strategy::balance);
    EXPECT_THAT(g.g_object.cmdopen_mes_arr2.lines, IsEmpty());
}

TEST_F(CommandPages, UnlocksWaitForThePauseOfABattle) {
    despair();
    g.g_object.戦闘中 = true;
    EXPECT_THAT(play(Script().command("fe", "_戦闘受け")), testing::EndsWith("状態になった。"));
    // In battle the change of mood is told at once, while the lines that follow from it stay
    // queued here.
    EXPECT_THAT(g.g_object.cmdopen_mes_arr2.lines, Not(IsEmpty()));
}

TEST_F(CommandPages, DisastersChangeTheSkyTheMusicAndThePlace) {
    g.災害 = Disaster::storm;
    play(Script().command("d0", "嵐"));
    EXPECT_TRUE(on_screen("win_main.mc_bkg.mc_rain"));
    EXPECT_EQ(music.track, "my_snd12");

    g.g_object.嵐海上 = true;
    play(Script().command("d0", "嵐3"));
    EXPECT_EQ(text("win_main.mc_mainstat.mc_geo.tf_geo"), "海上");
    EXPECT_TRUE(on_screen("win_main.mc_bkg.mc6"));

    // The tsunami starts before the storm ends, so ending the storm stops the rain but must not
    // take away the tsunami's music.
    play(Script().command("d0", "津波").command("d1", "嵐"));
    EXPECT_EQ(music.track, "my_snd14");
    EXPECT_FALSE(on_screen("win_main.mc_bkg.mc_rain"));
}

TEST_F(CommandPages, AShakeKeepsItsStrengthAndComesToRest) {
    const stage::Element& background = element("win_main.mc_bkg");
    const double rest = background.x();
    dice.always = 0;
    play(Script().command("%s", "_b2"));
    // Without an argument the shake reuses the strength set by _b2; with rolls of 0 the background
    // stands 30 to the left after 15 ms.
    ui::play_script(g, Script().command("%s"));
    wait(15);
    EXPECT_EQ(background.x(), rest - 30);
    wait(45);
    EXPECT_EQ(background.x(), rest);
}

}  // namespace
