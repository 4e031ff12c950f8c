/*
 * Drives the screen code on the shared game state g and checks what the player would see and could
 * tap. A test starts a presentation or script, moves time on with wait or settle, and then looks
 * elements up by their dotted path on the stage. Many checks sit just before and just after a
 * deadline, so they pin the timing as well as the result.
 */
#include "base/number.h"
#include "base/text.h"
#include "game/ui/animations.h"
#include "game/ui/cover.h"
#include "game/ui/day_banner.h"
#include "game/ui/digits.h"
#include "game/ui/effects.h"
#include "game/ui/message.h"
#include "game/ui/music.h"
#include "game/ui/sequences.h"
#include "tests/support/fixture.h"

namespace {

using testing::IsEmpty;

constexpr auto caption = "win_oped_mes.mc_oped_mes.tf_msg";

class Opening : public GameTest {
protected:
    // Polls in steps of 1 until the opening appears, so the tests count from its first moment on
    // screen. The limit of 10,000 keeps a launch that never gets there from looping for ever.
    void SetUp() override {
        launch();
        while (!on_screen("mc_oped") && now_ms() < 10'000) wait(1);
    }
};

TEST_F(Opening, ScrollsThroughThreeCaptionsToTheTitle) {
    std::set<std::string> captions;
    // Samples the caption once a second up to 13 s; the set drops repeats, so its size is the
    // number of different captions.
    for (int second = 0; second < 13; ++second) {
        wait(1000);
        captions.insert(text(caption));
        EXPECT_THAT(overflowing_texts(), IsEmpty());
    }
    EXPECT_EQ(captions.size(), 3U);
    EXPECT_EQ(g.mc_oped.y() + element("mc_oped.mc17").y(), 0);
    wait(2100);
    EXPECT_FALSE(on_screen("mc_oped"));
    EXPECT_THAT(g.win_oped_mes.children(), IsEmpty());
}

TEST_F(Opening, CanBeSkippedAfterItsFirstSecond) {
    tap_at({205, 630});
    EXPECT_TRUE(on_screen("mc_oped"));
    wait(1000);
    tap_at({205, 630});
    EXPECT_FALSE(on_screen("mc_oped"));
}

using Presentation = RunTest;

TEST_F(Presentation, TheEndingWaitsForATap) {
    ui::ed準備(g);
    wait(1000);
    EXPECT_THAT(text(caption), testing::StartsWith(g.名前));
    // After two idle minutes the last caption is still up, so it takes the tap to close the
    // ending. The closing lasts 2000 ms: mc_oped is there at 1900 and gone 100 later.
    wait(120'000);
    EXPECT_THAT(text(caption), testing::EndsWith("Fin"));
    tap_at({205, 300});
    wait(1900);
    EXPECT_TRUE(on_screen("mc_oped"));
    wait(100);
    EXPECT_FALSE(on_screen("mc_oped"));
}

TEST_F(Presentation, GameOverOffersARestartOnlyWithASave) {
    // The caution needs both a save and the safety mode; each of the first two rows has just one
    // of them and shows none.
    const struct {
        bool save, safety_mode, caution;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& [save, safety_mode, caution] : cases) {
        g.g_playerdata.savedataexist = save;
        g.g_gameinfo.op_nonscore = safety_mode;
        ui::急速暗転準備(g);  // still fading
        ui::vis_gameover(g);
        // The result button arrives at 6000 ms, checked at 5990 and again 10 later. The fade begun
        // just before must not shift that or cover the buttons.
        wait(5990);
        EXPECT_TRUE(on_screen("win_main.mc_gameover.mc_fail_mes4"));
        EXPECT_FALSE(on_screen("win_main.mc_gameover.btn_gotoresult"));
        wait(10);
        EXPECT_TRUE(can_tap("win_main.mc_gameover.btn_gotoresult"));
        EXPECT_EQ(can_tap("win_main.mc_gameover.btn_restart"), save);
        EXPECT_EQ(on_screen("win_main.mc_gameover.mc_caution"), caution);
    }
}

TEST_F(Presentation, WakingTakesOverFromFallingAsleep) {
    ui::睡眠導入演出準備(g);
    wait(150);
    // Starts 150 ms into the other scene, whose leftover steps would keep mc_visual up or leave
    // the game busy.
    ui::起床演出準備(g);
    wait(60);
    EXPECT_FALSE(on_screen("win_main.mc_visual"));
    EXPECT_FALSE(busy());
}

TEST_F(Presentation, AStepThatStartsAnotherOnItsEngineEndsItsOwnPresentation) {
    ui::睡眠導入演出準備(g);
    wait(1000);
    bool finished = false;
    // The step's completion callback starts the waking scene on the engine that is still running
    // this one. That ends the outer presentation for good, so its finish callback must not run.
    ui::共通演出(g, {.table = "op",
                     .actions = {{"op不動待ち", {.complete = [this] { ui::起床演出準備(g); }}}},
                     .finish = [&finished] { finished = true; }});
    wait(1200);
    EXPECT_FALSE(on_screen("win_main.mc_visual"));
    EXPECT_FALSE(finished);
}

TEST_F(Presentation, SmallWindowsNeverKeepTheMessageWindowFromAnEventPicture) {
    Script script = Script().command("st", "s1").say("一");
    // The picture waits behind the small window: the first tap clears mc24 and the message window,
    // and then the picture comes up with the message window at y 304. The next tap removes it and
    // puts the window back at 117.
    ui::play_script(g, script.command("ef", "_evcg19").command("料理", "上手").page("二").page("三"));
    EXPECT_TRUE(on_screen("win_main.mc_c_win.mc24"));
    tap("win_main.btn_msg_next");
    EXPECT_FALSE(on_screen("win_main.mc_c_win.mc24"));
    EXPECT_FALSE(on_screen("win_main.mc_msg"));

    wait(1500);
    EXPECT_TRUE(on_screen("win_main.mc_ev_cg.mc19"));
    EXPECT_EQ(element("win_main.mc_msg").y(), 304);
    tap("win_main.mc_msg");
    EXPECT_FALSE(on_screen("win_main.mc_ev_cg"));
    EXPECT_EQ(element("win_main.mc_msg").y(), 117);
    wait(500);
    EXPECT_FALSE(on_screen("win_main.mc_c_win"));
}

TEST_F(Presentation, NoSmallWindowOpensWithThePicturesOff) {
    g.g_cg_vis = 0;
    ui::play_script(g, Script().command("st", "s1").say("一"));
    EXPECT_FALSE(on_screen("win_main.mc_c_win"));
}

TEST_F(Presentation, MoodsThatLookAlikeShareAPictureAndCalmShowsNone) {
    const std::pair<Emotion, int> cases[] = {
        {Emotion::慎重, 42},   {Emotion::警戒, 42}, {Emotion::現実逃避, 15}, {Emotion::退屈, 15},
        {Emotion::無気力, 15}, {Emotion::覚醒, 1},  {Emotion::野生化, 2}};
    for (const auto& [emotion, picture] : cases) {
        ui::アニメ準備_感情(g, emotion);
        EXPECT_TRUE(on_screen(base::cat("win_main.mc_c_win.mc", picture))) << picture;
        wait(2000);
        EXPECT_FALSE(on_screen("win_main.mc_c_win")) << picture;
    }
    ui::アニメ準備_感情(g, Emotion::穏やか);
    EXPECT_FALSE(on_screen("win_main.mc_c_win"));
}

TEST_F(Presentation, TheHeartCutInHoldsTheScriptUntilItEndsOrIsTapped) {
    for (const bool skipped : {false, true}) {
        // Each pass ends with mc_heart off the screen, so both clips are shown again before the
        // next one.
        element("win_main.mc_heart").show();
        element("win_main.mc_heart.mc_heart").show();
        const std::string page = skipped ? "飛ばした" : "見届けた";
        ui::play_script(g, Script().command("ef", "heart").page(page).page("終わり"));
        wait(600);
        EXPECT_NE(text("win_main.mc_msg.tf_msg"), page);
        skipped ? tap_at({205, 40}) : settle();
        EXPECT_EQ(text("win_main.mc_msg.tf_msg"), page);
        EXPECT_FALSE(on_screen("win_main.mc_heart"));
        read_messages();
    }
}

TEST_F(Presentation, TheFirstBannerTellsTheParticipantsAndThenHerRank) {
    g.日数 = 2;
    g.天候 = Weather::rain;
    g.g_gameinfo.dam_true_all_num = 4321;
    ui::日付変更演出(g);
    ui::日付変更演出(g);  // a second midnight replaces the first
    // Two seconds in, the new day's rain is still held back, yet the command button already takes
    // taps. By five seconds the rain is there.
    wait(2000);
    EXPECT_FALSE(on_screen("win_main.mc_bkg.mc_rain"));
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_1"));
    wait(3000);
    EXPECT_TRUE(on_screen("win_main.mc_bkg.mc_rain"));
    EXPECT_EQ(element("win_main.mc_dam.mc_back").frame(), 4);
    // A digit clip shows frame digit + 1, so the leading 4 of 4321 is frame 5. The same clips are
    // reused for the rank, whose last digit is read from mc_s1 five seconds later.
    EXPECT_EQ(element("win_main.mc_dam.mc_rank.mc_s4").frame(), 5);
    wait(5000);
    EXPECT_EQ(element("win_main.mc_dam.mc_rank.mc_s1").frame(), g.g_gameinfo.dam_info.rank % 10 + 1);
    wait(4000);
    EXPECT_TRUE(on_screen("win_main.mc_dam.mc_back.mc_info"));
    EXPECT_THAT(overflowing_texts(), IsEmpty());
    settle();
    EXPECT_EQ(g.win_main.find("mc_date_change"), nullptr);
    EXPECT_EQ(g.win_main.find("mc_dam"), nullptr);
}

TEST_F(Presentation, EverySparkleTargetAppearsAndItsBurstEnds) {
    ui::新キラキラ演出(g, {"mc_cmdbtn1", "btn_5"});
    EXPECT_TRUE(on_screen("win_main.mc_cmdbtn1.btn_5.mc_btn.mc_kirakira"));
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_5"));
    settle();
    EXPECT_FALSE(on_screen("win_main.mc_cmdbtn1.btn_5.mc_btn.mc_kirakira"));

    for (const char* name :
         {"btn_armo", "btn_defence", "ic_feeling", "ic_tori", "mc_exp", "mc_exp1", "mc_geo"}) {
        ui::新キラキラ演出(g, {"mc_mainstat", name});
        EXPECT_TRUE(g.win_main["mc_mainstat"][name]["mc_kirakira"].on_screen()) << name;
    }
}

TEST_F(GameTest, DigitsAreDrawnFromTheRight) {
    // Collects the frames of the visible clips from the highest place down to place 1, the
    // rightmost, so the result reads like the printed number.
    const auto frames = [](stage::Element& display, std::string_view prefix, int places) {
        std::vector<int> shown;
        for (int place = places; place >= 1; --place) {
            const stage::Element& clip = display.numbered(prefix, place);
            if (clip.visible()) shown.push_back(clip.frame());
        }
        return shown;
    };
    stage::Element& score = element("win_main.mc_diary.mc_p1.mc_ts");
    ui::スコア表示(g, -120, "ts");
    ui::スコア表示(g, 1234567, "ts");
    // These are still the frames of -120: 11 for the minus sign, then 2, 3 and 1 for the digits 1,
    // 2 and 0. The seven digits of 1234567 do not fit the six places, and such a number leaves the
    // display as it was.
    EXPECT_EQ(frames(score, "mc_s", 6), (std::vector{11, 2, 3, 1}));

    g.日数 = 10;
    g.時間 = 9;
    g.分 = 5;
    ui::日数表示(g);
    ui::時間表示(g);
    // Day 10 hides the unused third place, but the time 9:05 keeps its leading zeros and shows 0,
    // 9, 0, 5 as frames 1, 10, 1, 6.
    EXPECT_EQ(frames(element("win_main.mc_mainstat.mc_day"), "mc_d", 3), (std::vector{2, 1}));
    EXPECT_EQ(frames(element("win_main.mc_mainstat"), "mc_t", 4), (std::vector{1, 10, 1, 6}));
}

TEST_F(GameTest, TheTrackFollowsThePlaceAndTheHour) {
    using enum Terrain;
    const struct {
        Terrain terrain;
        int level, by_day, by_night;
    } cases[] = {{landing, 1, 9, 9},  {grassland, 1, 4, 7}, {forest, 1, 5, 6}, {forest, 2, 10, 6},
                 {mountain, 1, 8, 8}, {beach, 1, 9, 9},     {ruins, 1, 10, 6}};
    g.災害 = Disaster::storm;
    g.災害発生待ちフラグ = true;
    for (const auto& [terrain, level, by_day, by_night] : cases) {
        g.今の地形 = terrain;
        g.g_探索lv = level;
        g.g_時間帯 = TimeBand::day;
        EXPECT_EQ(ui::select_bgm(g), by_day);
        g.g_時間帯 = TimeBand::night;
        EXPECT_EQ(ui::select_bgm(g), by_night);
    }
}

TEST_F(Presentation, TheSoundButtonStepsThroughLoudAndOff) {
    constexpr auto button = "win_main.mc_cmdbtn1.btn_sound";
    const auto marks = [this] {
        return std::tuple(on_screen("win_main.mc_cmdbtn1.btn_sound.mc_mute"),
                          on_screen("win_main.mc_cmdbtn1.btn_sound.mc_snd_vol1"),
                          on_screen("win_main.mc_cmdbtn1.btn_sound.mc_snd_vol2"));
    };
    EXPECT_EQ(marks(), std::tuple(false, true, false));
    ui::play_bgm(g, 4);
    tap(button);
    EXPECT_EQ(music.volume, 4);
    EXPECT_EQ(marks(), std::tuple(false, true, true));
    ui::play_bgm(g, 8);
    EXPECT_EQ(music.volume, 2) << "a track without a base gain is loud too";
    // Two calls of play_bgm make two plays, so the tap in between changed the volume of the
    // running track without starting it again.
    EXPECT_EQ(music.plays, 2);
    tap(button);
    EXPECT_EQ(marks(), std::tuple(true, false, false));
    ui::play_bgm(g, 4);
    EXPECT_EQ(music.track, "");
    tap(button);
    EXPECT_EQ(music.track, "") << "nothing starts before the next change of track";
    ui::play_bgm(g, 1);
    EXPECT_DOUBLE_EQ(music.volume, 0.3);
}

// A new game and a resume set the level without the button, so any level may follow any other.
TEST_F(Presentation, EachVolumeLevelLeavesTheOtherVolumeMarkAlone) {
    const auto marks = [this] {
        return std::tuple(on_screen("win_main.mc_cmdbtn1.btn_sound.mc_mute"),
                          on_screen("win_main.mc_cmdbtn1.btn_sound.mc_snd_vol1"),
                          on_screen("win_main.mc_cmdbtn1.btn_sound.mc_snd_vol2"));
    };
    // The order of the rows matters, since a level may leave a mark as the last one set it. Off
    // hides both volume marks, loud then shows only mc_snd_vol2, and normal adds mc_snd_vol1
    // without hiding mc_snd_vol2. After another off, normal shows mc_snd_vol1 alone.
    const struct {
        Volume level;
        std::tuple<bool, bool, bool> shown;
    } steps[] = {
        {Volume::off, {true, false, false}},    {Volume::loud, {false, false, true}},
        {Volume::normal, {false, true, true}},  {Volume::off, {true, false, false}},
        {Volume::normal, {false, true, false}},
    };
    for (const auto& [level, shown] : steps) {
        g.g_snd_vol = level;
        ui::サウンドボタン表示更新(g);
        EXPECT_EQ(marks(), shown) << base::code(level);
    }
}

}  // namespace
