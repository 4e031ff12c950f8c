/*
 * Saves a run, loads it again and checks that the screen and the derived values match the record
 * and not what was there before. Most tests change the state directly, call save_and_resume and
 * then look at values and controls. Two call the resume step themselves, because they are about
 * what an earlier run or the same screen leaves behind. The last ones count requests and cut the
 * network to see how the live ranking is fetched.
 */
#include "game/title/resume.h"

#include "base/text.h"
#include "game/core/run_reset.h"
#include "game/saves/save_record.h"
#include "game/turn/clock.h"
#include "game/ui/day_banner.h"
#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

using testing::IsEmpty;

// Its helper asserts inside a member function, so a failure there ends only the helper; the test
// itself goes on.
class Resume : public RunTest {
protected:
    // Through the title, so that nothing of the run is left but its record.
    void save_and_resume() {
        // Written out first, because init clears the run that it describes.
        const std::string record = saves::セーブデータ生成(g);
        // With a save marked as existing, the start button resumes and does not begin a new run.
        g.g_playerdata.savedataexist = true;
        core::init(g, core::InitStatus::back_to_title);
        ASSERT_EQ(saves::read_savedata(g, record), saves::Restore::restored);
        tap("win_title.mc_title.btn_start");
        read_messages();
        ASSERT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_1"));
    }
};

TEST_F(Resume, RebuildsWhatTheSaveDoesNotHold) {
    g.日数 = 95;
    g.時間 = 22;
    g.g_時間帯 = TimeBand::night;
    g.g_病気arr = {Illness::poison};
    g.g_毒lv = 2;
    g.g_cmdopenチェック_obj.料理 = true;
    save_and_resume();
    // Worked out anew from the day: 95 gives 2, and an early day gives 0, as a later test shows.
    EXPECT_EQ(g.敵強化値, 2);
    EXPECT_TRUE(g.毒フラグ);
    EXPECT_EQ(g.毒による体力消費量, 6);
    EXPECT_EQ(g.encount.size(), 200u);
    EXPECT_NEAR(element("win_main.mc_bkg").tint().multiplier[0], 0.62, 1e-9);
    EXPECT_EQ(element("win_main.mc_bkg.mc1.sky").label(), "night");
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_5"));
    // Only cooking was unlocked, so its button shows and that of another kind of making stays
    // hidden.
    EXPECT_TRUE(element("win_main.mc_make.btn_4").visible());
    EXPECT_FALSE(element("win_main.mc_make.btn_1").visible());
}

TEST_F(Resume, ADaySavedAfterANightIsUnderTheSun) {
    g.時間 = 21;
    g.分 = 50;
    // From 21:50 to 22:10, so the game itself draws the night. The fields set by hand afterwards
    // leave that picture alone, and only the resume can bring the day back.
    turn::時間加算(g, 20);
    ASSERT_EQ(element("win_main.mc_bkg.mc1.sky").label(), "night");
    g.時間 = 12;
    g.g_時間帯 = TimeBand::day;
    save_and_resume();
    EXPECT_EQ(element("win_main.mc_bkg").tint(), stage::Tint{});
    EXPECT_EQ(element("win_main.mc_bkg.mc1.sky").label(), "day");
}

TEST_F(Resume, OnTheLandingPointTheMapShowsItInPlaceOfHerMarker) {
    const auto cell_frame = [&](int x, int y) {
        return element(base::cat("win_main.mc_map.mc", x, y)).frame();
    };
    // Noted before she is moved, so that her old cell can be checked as well.
    const int start_x = g.現在地x, start_y = g.現在地y;
    g.現在地x = g.漂着地x;
    g.現在地y = g.漂着地y;
    save_and_resume();
    EXPECT_EQ(cell_frame(g.漂着地x, g.漂着地y), 1);
    EXPECT_EQ(cell_frame(start_x, start_y), 2);  // the grassland she set out from
}

TEST_F(Resume, BringsBackTheUnlockedControlsOfTheStatusPanel) {
    CommandUnlockFlags& unlocked = g.g_cmdopenチェック_obj;
    unlocked.武器 = unlocked.防具 = unlocked.heart = true;
    save_and_resume();
    for (const char* control : {"btn_armo", "btn_defence", "ic_feeling"}) {
        EXPECT_TRUE(can_tap(std::string("win_main.mc_mainstat.") + control)) << control;
    }
}

TEST_F(Resume, KeepsThePanelOfAToiletOrShowerThatSheBrought) {
    g.g_cmdopenチェック_obj.トイレ製作 = g.g_cmdopenチェック_obj.入浴設備 = true;
    save_and_resume();
    EXPECT_TRUE(element("win_main.mc_rest.mc_toilet").visible());
    EXPECT_TRUE(element("win_main.mc_rest.mc_shower").visible());
}

TEST_F(Resume, OnTheSameScreenTakesBackWhatWasUnlockedSinceTheSave) {
    // Taken before the unlocking below, so the record knows nothing of it.
    const std::string record = saves::セーブデータ生成(g);
    CommandUnlockFlags& unlocked = g.g_cmdopenチェック_obj;
    unlocked.移動 = unlocked.製作 = unlocked.たき火 = true;
    for (const char* control : {"mc_cmdbtn2.btn_3", "mc_make.btn_1", "mc_rest.mc_fire"})
        element(std::string("win_main.") + control).show();

    g.g_playerdata.savedataexist = true;  // as a restart after game over goes back to the save
    ASSERT_EQ(saves::read_savedata(g, record), saves::Restore::restored);
    // No return to the title in between: the controls shown above are still there, and the resume
    // has to hide them, not merely leave them unshown.
    title::再開処理(g);
    read_messages();
    for (const char* control : {"mc_cmdbtn2.btn_3", "mc_make.btn_1", "mc_rest.mc_fire", "mc_cmdbtn1.btn_5"}) {
        EXPECT_FALSE(element(std::string("win_main.") + control).visible()) << control;
    }
    EXPECT_TRUE(element("win_main.mc_cmdbtn2.btn_2").visible()) << "shouting is there from the start";
}

TEST_F(Resume, AnEarlyDayHasNoStrengthenedEnemies) {
    // The resume has to overwrite the value even when the day calls for none.
    g.敵強化値 = 7;  // left by a run that died late
    title::再開処理(g);
    EXPECT_EQ(g.敵強化値, 0);
}

TEST_F(Resume, AsksTheServerOnlyWhenItHasSomethingToSay) {
    override_replies(*this, protocol::Verb::saikai, {{"dam_dat", "なぎ,50,"}});
    save_and_resume();
    EXPECT_EQ(g.g_dam_arr.size(), 1u);

    // With the live ranking switched off, one request still goes out but the list stays empty.
    // Only when e4.f is set as well is nothing sent.
    g.g_gameinfo.op_norealtimeranking = true;
    // Cleared each time, so that the count covers this resume alone.
    network.sent.clear();
    save_and_resume();
    EXPECT_EQ(network.sent.size(), 1u);
    EXPECT_TRUE(g.g_dam_arr.empty());

    g.g_ev.e4.f = true;
    network.sent.clear();
    save_and_resume();
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(Resume, OfflineTheDaysBannerSaysThatTheRankingCouldNotBeHad) {
    g.日数 = 5;
    // Cut before the resume, which is when the ranking is asked for.
    cut_network(*this);
    save_and_resume();
    ui::日付変更演出(g);
    wait(6000);
    EXPECT_TRUE(on_screen("win_main.mc_dam"));
    // Frame 5 stands for a rank that could not be had; the rank display itself stays off the
    // screen.
    EXPECT_EQ(element("win_main.mc_dam.mc_back.mc_bun").frame(), 5);
    EXPECT_FALSE(on_screen("win_main.mc_dam.mc_rank"));
    // Writes a picture for looking at, and only if the environment names a folder.
    if (const char* folder = std::getenv("SHOTS")) shot(std::string(folder) + "/unknown-rank.png", 2);
    // On to the later part of the banner, where the neighbours would be listed.
    wait(6000);
    EXPECT_FALSE(on_screen("win_main.mc_dam.mc_back.mc_info")) << "empty rows of neighbours";
    EXPECT_THAT(overflowing_texts(), IsEmpty());
    settle();

    // Online again, the next resume shows her place.
    network.intercept = nullptr;
    // The failure must not stick: a new resume asks again, and the banner then leaves frame 5.
    save_and_resume();
    ui::日付変更演出(g);
    wait(6000);
    EXPECT_NE(element("win_main.mc_dam.mc_back.mc_bun").frame(), 5);
    settle();
}

}  // namespace
