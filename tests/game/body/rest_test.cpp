/*
 * Covers sleeping, washing and the toilet, partly by calling `body::sleep_through` directly and
 * partly through the rest screen. `rest` opens that screen, checks that its texts fit and presses
 * one panel's button; the caller then reads the messages. Time, illness and wear may be settled
 * only while those pages turn. `SetUp` fixes the dice at their highest so that no animal
 * interrupts, and a test that wants an attack scripts its own rolls. The three suite names share
 * one fixture.
 */
#include "game/body/sleep_recovery.h"
#include "game/core/game_time.h"
#include "game/core/tables/ids.h"
#include "tests/game/body/body_test.h"

namespace {

class Rest : public BodyTest {
protected:
    // The highest rolls let no animal come.
    void SetUp() override {
        BodyTest::SetUp();
        dice.always = highest_rolls;
    }

    void rest(std::string_view panel) {
        open_rest();
        EXPECT_THAT(overflowing_texts(), IsEmpty());
        press(base::cat("mc_rest.", panel, ".btn_decide"));
    }

    void sleep() { rest("mc_sleep"); }
    void wash() { rest("mc_shower"); }
    void go_to_the_toilet() { rest("mc_toilet"); }
};

using Sleep = Rest;
using Washing = Rest;
using Toilet = Rest;

TEST_F(Sleep, TheQualityDecidesTheNight) {
    // The rows 80 and 79 pin one threshold from both sides, and -5 shows that a negative quality
    // still gives the shortest night of 240 minutes. From 50, stamina gains 100 for 480 minutes
    // and 20 less for each hour less.
    const struct {
        int quality, minutes, stamina;
        double sleep, moisture;
    } cases[] = {
        {80, 480, 150, 100, 70}, {79, 420, 130, 84, 70}, {40, 360, 110, 76, 70},
        {20, 300, 90, 60, 80},   {-5, 240, 70, 44, 80},
    };
    for (const auto& c : cases) {
        // Every night changes these values, so each case starts by setting them again.
        g.体力 = 50;
        g.睡眠 = 20;
        g.渇き = 100;
        body::sleep_through(g, {.quality = c.quality});
        EXPECT_EQ(std::tie(*g.g_object.睡眠時間, g.体力, g.睡眠, g.渇き),
                  std::tie(c.minutes, c.stamina, c.sleep, c.moisture));
    }
}

TEST_F(Sleep, StaminaHasACeilingAndNeedsWater) {
    g.体力 = 150;
    body::sleep_through(g, {.quality = 100});
    // A night of quality 80 already gives 100, but from 150 she stops at 190, ten short of the 200
    // that eating can reach.
    EXPECT_EQ(g.体力, 190);
    g.体力 = 50;
    g.渇き = 30;
    body::sleep_through(g, {.quality = 100});
    // With moisture down at 30 the same quality gives no stamina at all.
    EXPECT_EQ(g.体力, 50);
}

TEST_F(Sleep, FacilitiesAboveTheLevelsThatTheRulesKnowServeAsTheHighestThatTheyDo) {
    // The pointer to member lets one lambda write whichever level the test names into the master
    // record, after which the facility is built.
    const auto raise = [&](const char* name, int FacilityTraits::*level, int to) {
        g.アイテムマスタ.records[item(name)].*level = to;
        build(name);
    };
    raise("草のベッド", &FacilityTraits::ベッド, 4);
    raise("ログハウス", &FacilityTraits::シェルター, 8);
    raise("たき火", &FacilityTraits::たき火, 4);
    EXPECT_EQ(world::level_in_use(g, FacilityKind::ベッド), 3);
    EXPECT_EQ(world::level_in_use(g, FacilityKind::シェルター), 7);
    EXPECT_EQ(world::level_in_use(g, FacilityKind::たき火), 3);
    // Beyond the clamped figures, a whole night must also run through with such facilities.
    sleep();
    EXPECT_TRUE(g.g_object.睡眠時間);
}

TEST_F(Sleep, ANightThatWearsOutHerBedAndHerArmour) {
    build("草のベッド", 1);
    build("ログハウス");
    build("たき火");
    g.道具詳細 = {{item("わらのみの"), 2}};
    // The 0 is the position of the straw coat in the list set just above.
    g.装備.armour = 0;
    g.睡眠 = 20;
    g.g_感情効果obj.所要時間 = 2;
    sleep();
    // The clock has not moved yet; the eight hours to 20 pass while the messages are read.
    EXPECT_EQ(g.時間, 12);
    const std::string told = read_messages();
    EXPECT_THAT(told, HasSubstr("七海は、ログハウスの中でたき火のそばで草のベッドの上に横になった。"));
    EXPECT_THAT(told, HasSubstr("熟睡できた！\nわらのみのが壊れました。"));
    EXPECT_EQ(g.時間, 20);
    // An id of 0 means that no bed is in use any more, since its one point of durability is gone.
    // The shelter still counts this night, under index 6.
    EXPECT_EQ(g.g_使用設備obj.ベッド.id, 0);
    EXPECT_EQ(g.g_risk_obj.シェルターlv別[6].count, 1);
    EXPECT_TRUE(can_press("mc_cmdbtn1.btn_1"));
}

TEST_F(Sleep, CuresAColdAndHardensHer) {
    fall_ill(Illness::cold);
    g.風邪値 = 5;
    // Only three points of room are left below 100, and the value must stop there.
    g.風邪抵抗値 = 97;
    dice.always = 0.5;
    body::sleep_through(g, {.quality = 50});
    EXPECT_FALSE(g.風邪フラグ);
    EXPECT_EQ(g.風邪抵抗値, 100);
    EXPECT_FALSE(g.g_object.風邪抵抗up);
}

TEST_F(Sleep, AnAnimalWakesHerIntoABattle) {
    // These rolls answer successive draws, so a change in the number or order of draws while
    // sleeping would break this script.
    dice.roll(1, 5).roll(1, 1).roll(1, 5).roll(31, 100);
    sleep();
    EXPECT_THAT(read_messages(), HasSubstr("に寝込みを襲われた！！"));
    EXPECT_EQ(g.g_襲撃受け回数, 1);
    EXPECT_EQ(g.g_gamestatus, "0戦闘中");
    EXPECT_FALSE(on_screen("win_main.mc_visual"));
}

TEST_F(Sleep, ADisasterComesBeforeTheAnimal) {
    g.今の地形 = Terrain::mountain;
    g.災害 = Disaster::landslide;
    g.災害発生待ちフラグ = true;
    // The landslide falls due 240 minutes from now, within the night, while the lowest rolls would
    // also bring an animal. No battle starts, and the broken night is not counted for the shelter.
    g.災害発生時間 = core::日時分算出(g, 240);
    dice.always = lowest_rolls;
    sleep();
    EXPECT_TRUE(g.g_object.襲撃);
    EXPECT_EQ(g.scene, Scene::main);
    EXPECT_EQ(lines_of(g.g_表示mes).back(), "*&d発生災害");
    EXPECT_EQ(g.g_risk_obj.シェルターlv別[0].count, 0);
}

TEST_F(Sleep, ThirstKillsHerUnlessSheHasACharm) {
    world::set_count(g, core::m_お守りid, 1);
    g.体力 = 10;
    g.渇き = 0;
    sleep();
    EXPECT_THAT(read_messages(), HasSubstr("七海はよみがえった！"));
    EXPECT_EQ(g.体力, 100);
    g.体力 = 10;
    // The first night used up the only charm and moisture is still at zero, so the same night now
    // ends the game.
    sleep();
    EXPECT_EQ(g.g_obj_ed.end_id, 26);
    EXPECT_EQ(lines_of(g.g_表示mes).back(), "*e1死亡");
}

TEST_F(Washing, EachWaterHasItsLimitAndItsTime) {
    const auto expect_bath = [&](const char* line, double hygiene, int minutes) {
        // The clock is compared only after the messages are read, because time may pass while they
        // turn. `line` is printed on failure, since all cases share these checks.
        const int start = core::now_minutes(g);
        g.衛生 = 30;
        g.g_感情効果obj.所要時間 = 1;
        wash();
        EXPECT_THAT(read_messages(), HasSubstr(line));
        EXPECT_EQ(g.衛生, hygiene) << line;
        EXPECT_EQ(core::now_minutes(g) - start, minutes) << line;
    };
    g.水入れ容器.clear();
    expect_bath("洗体で使える水がありません。", 30, 0);
    build("石けんつきシャワー");
    expect_bath("選択した水の水質では、", 30, 0);
    facilities().clear();
    g.今の地形 = Terrain::beach;
    // Sources are added without removing the earlier ones, so each case also shows which is
    // preferred: lake over sea, spring over lake, and the bamboo shower over the spring although
    // it reaches only 78.
    expect_bath("海で体を洗った。", 60, 20);
    add_source(SpecialTerrain::lake);
    expect_bath("湖の水で体を洗った。", 80, 20);
    g.今の地形 = Terrain::forest;
    add_source(SpecialTerrain::spring);
    expect_bath("湧き水で体を洗った。", 90, 60);
    build("竹のシャワー", 1);
    expect_bath("七海は、竹のシャワーで体を洗った。", 78, 20);
    EXPECT_THAT(facilities(), IsEmpty());
    build("露天風呂");
    expect_bath("温泉に浸かった。", 100, 40);
}

TEST_F(Washing, TheHotSpringShowsItsPictureAtTheFirstNightBathOnly) {
    build("露天風呂");
    g.時間 = 10;
    g.g_時間帯 = TimeBand::day;
    wash();
    EXPECT_FALSE(on_screen("win_main.mc_ev_cg"));
    read_messages();
    // A bath by day must not use up the picture, or the first night bath below would show none.
    EXPECT_FALSE(g.g_ev_cg表示flag管理obj.id22);
    for (const bool first : {true, false}) {
        g.時間 = 22;
        // Hour and time band are separate fields, so both are set.
        g.g_時間帯 = TimeBand::night;
        g.衛生 = 30;
        wash();
        EXPECT_EQ(on_screen("win_main.mc_ev_cg.mc22"), first);
        EXPECT_THAT(read_messages(), HasSubstr("温泉に浸かった。"));
        EXPECT_FALSE(on_screen("win_main.mc_ev_cg"));
    }
    EXPECT_TRUE(g.g_ev_cg表示flag管理obj.id22);
}

TEST_F(Washing, ABathThatDoesNothingStillShowsWhatItCost) {
    add_source(SpecialTerrain::lake);
    // The lake cleans up to 80, and the half point left is not treated as a gain. The attempt
    // still costs 10 of 200 stamina, which the main screen has to show.
    g.衛生 = 79.5;
    wash();
    EXPECT_EQ(read_messages(), "選択した水の水質では、これ以上きれいにはならないようだ。");
    EXPECT_EQ(shown("mc_mainstat.tf_hp"), "190");
}

TEST_F(Washing, TheBoxSwitchesToDrinkingWaterAndIsRemembered) {
    open_rest();
    press("mc_rest.mc_shower.btn_tappable_ba");
    EXPECT_EQ(read_messages(), "洗体に使える水は、飲み水しかありません。");

    add_source(SpecialTerrain::lake);
    open_rest();
    // The refused switch above has left drinking water chosen, even though a lake is now there.
    EXPECT_EQ(g.g_object.入浴type, WashSource::drinking_water);
    press("mc_rest.mc_shower.btn_decide");
    back();
    press("mc_rest.mc_shower.btn_tappable_ba");
    EXPECT_EQ(g.g_object.入浴type, WashSource::lake);
    back();
    EXPECT_FALSE(g.g_bath_select_flag);
}

TEST_F(Washing, AScantContainerIsEmptiedAndThePageArrowsGo) {
    g.水入れ容器.clear();
    for (int count = 0; count < 7; ++count) carry("竹の水筒", WaterQuality::clear, 30 + count);
    g.衛生 = 30;
    wash();
    press("mc_list.li_1.btn_decide");
    read_messages();
    EXPECT_EQ(g.衛生, 50);
    // 30 units are used to the last drop. Seven containers needed a second page, and the arrow for
    // it must not linger on the food screen.
    EXPECT_TRUE(g.水入れ容器[0].空);
    open_eat();
    EXPECT_FALSE(can_press("mc_common.btn_right2"));
}

TEST_F(Washing, ExhaustionRefusesAWashButNotAHotSpring) {
    g.今の地形 = Terrain::beach;
    g.衛生 = 30;
    // 10 is just what the bath in the lake cost in an earlier test, so nothing would be left.
    g.体力 = 10;
    wash();
    EXPECT_THAT(read_messages(), HasSubstr("体を洗う体力が残っていません。"));
    EXPECT_EQ(g.体力, 10);

    build("露天風呂");
    // The hot spring does not refuse her but makes her faint; the charm brings her back with 100.
    world::set_count(g, core::m_お守りid, 1);
    wash();
    EXPECT_THAT(read_messages(), HasSubstr("はお湯でのぼせ上がって意識を失ってしまった！"));
    EXPECT_EQ(g.体力, 100);
}

TEST_F(Toilet, SheOnlyGoesWhenSheNeedsTo) {
    // The value falls as the need grows and 100 means none: 80 is still refused, 79 is enough.
    g.便意 = 80;
    go_to_the_toilet();
    EXPECT_EQ(read_messages(), "「まだトイレに行きたくないよ。」");
    g.便意 = 79;
    g.衛生 = 20;
    go_to_the_toilet();
    EXPECT_THAT(read_messages(), HasSubstr("お腹がすっきりしました。"));
    EXPECT_EQ(g.便意, 100);
    // The loss is recorded as 30 although hygiene stood at 20.
    EXPECT_EQ(g.g_object.マイナス値, -30);
    EXPECT_EQ(g.g_sc.noguso, 0.5);
}

TEST_F(Toilet, OneThatWearsOutCountsForTheVisitAndThenNoMore) {
    build("水洗トイレ", 1);
    build("草のベッド");
    fall_ill(Illness::stomach_ache);
    g.腹痛値 = 20;
    g.便意 = 50;
    go_to_the_toilet();
    EXPECT_FALSE(g.腹痛フラグ);
    EXPECT_EQ(g.g_risk_obj.トイレlv別[3].count, 1);
    EXPECT_EQ(g.g_使用設備obj.トイレ.id, 0);
    // The bed was built second, so losing the toilet moves it from position 1 to 0 and its pointer
    // must follow.
    EXPECT_EQ(g.g_使用設備obj.ベッド.pointer, 0);
}

TEST_F(Toilet, AnUrgentNeedTakesThePlaceOfTheCommand) {
    g.便意 = 30;
    // The stale flag must not be taken for a new attack: the scene has to end as main.
    g.g_object.襲撃 = true;  // left by an earlier action
    dice.roll(20, 100);
    open_eat();
    EXPECT_THAT(read_messages(), HasSubstr("思わずその場にしゃがみこんで用を足した。"));
    EXPECT_FALSE(on_screen("win_main.mc_eat"));
    EXPECT_EQ(g.scene, Scene::main);
    EXPECT_EQ(g.衛生, 20);
    EXPECT_EQ(g.g_称号関連obj.morashi_num, 1);
}

}  // namespace
