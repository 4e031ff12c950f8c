/*
 * Checks disasters from being seeded, through omen and onset, to their end. 災害しこみ writes the
 * coming times into g, and 災害発生 later compares them with the clock and gives the script of what
 * happens. Tests seed a disaster or make one due, move the clock by hand and run the checks. The
 * dice are kept at their lowest, so places, losses and times are exact.
 */
#include "game/turn/disaster.h"

#include "game/core/game_time.h"
#include "game/core/tables/ids.h"
#include "game/ui/message.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "game/world/travel.h"
#include "tests/support/fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Calamity : public RunTest {
protected:
    void SetUp() override {
        // The base starts the run and has to come first, so that the values below stand. Day 10
        // lies past the early days without disasters, and 500 health makes each loss easy to read.
        RunTest::SetUp();
        g.日数 = 10;
        g.体力 = g.最大体力 = 500;
        dice.always = 0;
    }

    // Counts from the clock at the moment of the call, so the same number means another time once
    // a test has moved the clock.
    TimeTriplet in(int minutes) const { return core::日時分算出(g, minutes); }

    void stand_on(Terrain terrain, Cell cell = {4, 4}) {
        // The terrain is written before she enters, so that the cell already has it when she
        // arrives.
        g.マップ[cell.x][cell.y] = terrain;
        world::enter_cell(g, cell);
    }

    // Makes the disaster begin now and end in an hour, without going through the seeding and its
    // dice.
    void make_due(Disaster kind) {
        g.災害 = kind;
        g.災害発生待ちフラグ = true;
        g.災害発生時間 = in(0);
        g.災害継続残り = in(60);
    }

    // Seeds by the variable chance, with the lowest roll for all but the kind.
    void seed(Disaster kind) {
        g.変動災害発生率 = 50;
        // These two rolls are used up first, in this order: the chance, 1 against 50, and then the
        // kind, as its enum value less one.
        dice.roll(1, 100).roll(static_cast<int>(kind) - 1, 3);
        turn::災害しこみ(g);
    }

    void raise_storm_winds() {
        stand_on(Terrain::grassland);
        g.災害 = Disaster::storm;
        // The winds are tied to the cell where the storm broke out, so a test that moves her
        // afterwards has to set this again.
        g.g_嵐発生地点 = world::here_id(g);
        g.g_飛ばされ時間 = in(0);
    }

    std::string play_checks() {
        // The end is looked for before the onset, in one pass.
        ui::play_script(g, Script().command("&d", "終了災害").command("&d", "発生災害"));
        return read_messages();
    }
};

TEST_F(Calamity, TheFirstThreeDaysAreSafeAndADroughtComesFirst) {
    // Even a chance of 100 seeds nothing on day 3, and the chance still grows by one. On day 4 it
    // would be certain to hit, yet the dry spell is looked at first and gives a drought.
    g.変動災害発生率 = 100;
    g.日照りフラグ = 2;
    g.日数 = 3;
    turn::災害しこみ(g);
    EXPECT_EQ(g.災害, Disaster::none);
    EXPECT_EQ(g.変動災害発生率, 101);
    g.日数 = 4;
    turn::災害しこみ(g);
    EXPECT_EQ(g.災害, Disaster::drought);
}

TEST_F(Calamity, AnEarthquakeIsSeededWithItsOmenAndItsWave) {
    seed(Disaster::earthquake);
    // From now the omen comes after 1 minute, the quake after 122, its end 60 later and the wave
    // 90 after the onset. The seeding also takes the chance from 50 down to 1.
    EXPECT_EQ(g.災害予兆時間, in(1));
    EXPECT_EQ(g.災害発生時間, in(122));
    EXPECT_EQ(g.災害継続残り, in(182));
    EXPECT_EQ(g.津波到達時間, in(212));
    EXPECT_EQ(g.災害による敵ステ変化割合, 0.25);
    EXPECT_EQ(g.変動災害発生率, 1);

    // One minute on, the omen is due. It has no script of its own and shows only in the flag for
    // the rats.
    ++g.分;
    EXPECT_TRUE(turn::災害発生(g).empty());
    EXPECT_TRUE(g.g_ネズミ発生フラグ);
}

TEST_F(Calamity, CallingOneOffLeavesNothingOfIt) {
    // On the beach, so that a wave left over from the quake would hit her and be noticed.
    stand_on(Terrain::beach);
    seed(Disaster::earthquake);
    turn::cancel_scheduled_disaster(g);
    EXPECT_EQ(g.災害による敵ステ変化割合, 0);
    // A day later the omen, onset, end and wave would all be past due, so an empty text shows that
    // none was left.
    ++g.日数;
    EXPECT_EQ(play_checks(), "");

    // Its end time would cut a later drought short.
    g.日照りフラグ = 2;
    turn::災害しこみ(g);
    EXPECT_THAT(play_checks(), HasSubstr("日照りが発生した。"));
}

TEST_F(Calamity, RainSeedsSlidesOnMountainsAndThunderAnywhere) {
    stand_on(Terrain::mountain);
    // Rain today and the day before is what is set up here for a slide, together with the
    // mountain.
    g.g_前日の天候 = g.天候 = Weather::rain;
    g.g_雷発生p = 10;
    turn::災害しこみ(g);
    EXPECT_EQ(g.災害, Disaster::landslide);
    EXPECT_EQ(g.災害発生時間, in(251));
    EXPECT_EQ(g.g_地盤緩みアラート時間, in(130));
    EXPECT_EQ(g.g_雷終了時間arr, in(63));

    // Three hours are 180 minutes: past the end of the thunder at 63 and the warning at 130, but
    // short of the slide at 251.
    g.時間 += 3;
    EXPECT_THAT(play_checks(),
                testing::AllOf(HasSubstr("雷鳴が聞こえなくなってきた。"), HasSubstr("小石が")));
}

TEST_F(Calamity, EachLastingDisasterBeginsIsLabelledAndEnds) {
    struct Case {
        Disaster kind;
        const char *label, *onset, *end;
    };
    for (const Case& c :
         {Case{Disaster::earthquake, "大地震", "大きな揺れが", "揺れがおさまってきた。"},
          Case{Disaster::storm, "嵐", "暴風雨が", "嵐が過ぎ去った。"},
          Case{Disaster::swarm, "虫の大発生", "虫の大群がやってきた", "次の餌場を求めて"},
          Case{Disaster::drought, "日照り", "日照りが発生した。", "日照りがなくなりました。"}}) {
        core::begin_action(g);
        make_due(c.kind);
        // A drought has no end time. It lasts until the weather turns, which the cloudy sky brings
        // about further down.
        if (c.kind == Disaster::drought) g.災害継続残り.reset();
        EXPECT_THAT(play_checks(), HasSubstr(c.onset));
        EXPECT_EQ(text("win_main.mc_mainstat.tf_disaster"), c.label);
        // The storm drains health only while it lasts, and the other kinds must not take over its
        // 20.
        EXPECT_EQ(g.嵐の体力消耗量, c.kind == Disaster::storm ? 20 : 0);

        ++g.時間;
        if (c.kind == Disaster::drought) g.天候 = Weather::cloudy;
        EXPECT_THAT(play_checks(), HasSubstr(c.end));
        EXPECT_EQ(text("win_main.mc_mainstat.tf_disaster"), "");
        EXPECT_EQ(g.災害, Disaster::none);
    }
    EXPECT_EQ(g.g_災害影響終了時間arr, in(481));
}

TEST_F(Calamity, ASleepPostponesTheEndOfOneThatHasNotBegun) {
    seed(Disaster::storm);
    // The clock isn't moved in this test, so the times can be compared directly. The onset stays
    // at 122 through both sleeps, while the second moves the end from 543 to 1143 and leaves the
    // winds at 962.
    turn::adjust_disaster_end(g, 480);
    EXPECT_EQ(g.災害継続残り, in(543));
    turn::adjust_disaster_end(g, 600);
    EXPECT_EQ(g.災害継続残り, in(543 + 600));
    EXPECT_EQ(g.g_飛ばされ時間, in(362 + 600));
    EXPECT_EQ(g.災害発生時間, in(122));
}

TEST_F(Calamity, ASleepDoesNotEndAWaitingDrought) {
    g.日照りフラグ = 2;
    turn::災害しこみ(g);
    turn::adjust_disaster_end(g, 480);
    // The end is checked before the onset, so this message shows that the sleep gave the drought
    // no end that comes first.
    EXPECT_THAT(play_checks(), HasSubstr("日照りが発生した。"));
}

TEST_F(Calamity, ASlideMissesHerOffTheMountainAndBuriesHerAsleepInACave) {
    // Off the mountain the slide is used up without a line, which is why it has to be made due
    // again below.
    make_due(Disaster::landslide);
    EXPECT_THAT(lines_of(turn::災害発生(g)), IsEmpty());
    EXPECT_EQ(g.災害, Disaster::none);

    stand_on(Terrain::mountain);
    // The charm is there to show that it doesn't help: buried in the cave, she goes on to the
    // death lines and the run ends. Against lightning the same charm revives her.
    world::add_count(g, core::m_お守りid, 1);
    g.g_使用設備obj.シェルター.id = core::m_横穴idデータ;
    g.g_object.睡眠中特殊災害flag = true;
    make_due(Disaster::landslide);
    EXPECT_THAT(lines_of(turn::災害発生(g)), ElementsAre("*d0土砂崩れ", HasSubstr("岩石"), "*e0死亡",
                                                         HasSubstr("横穴の中にいた"), "*e1死亡"));
    EXPECT_EQ(g.g_obj_ed.end_id, 33);
    EXPECT_TRUE(g.g_object.mes終了);
}

TEST_F(Calamity, ALandslipOnTheWayEndsTheJourney) {
    // The journey is prepared with ordinary dice, and they are fixed again just before the slip.
    dice.always.reset();
    stand_on(Terrain::grassland);
    g.マップ[4][5] = Terrain::mountain;
    g.g_cmdopenチェック_obj.移動説明 = TravelTutorial::explained;
    g.移動先 = {4, 5};
    world::移動開始(g);
    read_messages();
    // Frame 8 marks her cell on the map. It is set on the cell she left, so that the slip has an
    // old mark to clear.
    element("win_main.mc_map.mc44").go_to(8);
    // She counts as being in the new cell although the journey still goes on, so the slip has to
    // end the journey as well as move her.
    world::enter_cell(g, {4, 5});  // past the midpoint
    ASSERT_TRUE(on_screen("win_main.mc_mainstat.mc_exp1"));
    g.g_pre_inv_dp = 40;

    make_due(Disaster::landslip);
    dice.always = 0;
    EXPECT_THAT(play_checks(), HasSubstr("土石流によりどこかに流された。"));

    // The slip carries her from (4, 5) to (4, 6) and costs 21 of 500 health. The progress of the
    // journey, its display and the mark on the map must follow, or she would still count as
    // travelling.
    EXPECT_EQ(world::here(g), (Cell{4, 6}));
    EXPECT_EQ(g.体力, 479);
    EXPECT_EQ(g.g_pre_inv_dp, 0);
    EXPECT_FALSE(on_screen("win_main.mc_mainstat.mc_exp1"));
    EXPECT_NE(element("win_main.mc_map.mc44").frame(), 8);
    EXPECT_EQ(element("win_main.mc_map.mc46").frame(), 8);
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_save"));
}

TEST_F(Calamity, TheWaveHitsOnlyTheBeachAndWaitsForABattle) {
    // Away from the beach the wave passes without a word, and its time is cleared so that it can't
    // come again.
    g.津波到達時間 = in(0);
    EXPECT_TRUE(turn::災害発生(g).empty());
    EXPECT_FALSE(g.津波到達時間);

    stand_on(Terrain::beach);
    // In a battle the wave gives no script but leaves a flag, so that it isn't lost.
    g.scene = Scene::battle;
    g.津波到達時間 = in(0);
    EXPECT_TRUE(turn::災害発生(g).empty());
    EXPECT_TRUE(g.g_津波flag);

    g.scene = Scene::main;
    g.津波到達時間 = in(0);
    g.設置物リスト[world::here_id(g)] = {{264, 99}};
    EXPECT_THAT(lines_of(turn::災害発生(g)), Contains(HasSubstr("何とか生還した。")));
    EXPECT_EQ(g.体力, 450);

    // Three of these facilities cut the damage by 0.8.
    g.設置物リスト[world::here_id(g)].assign(3, {264, 99});
    EXPECT_EQ(turn::津波の被害低下割合(g), 0.8);
}

TEST_F(Calamity, LightningStrikesOnceAndOnlyInTheOpen) {
    g.g_雷フラグ = Thunder::thundering;
    g.g_雷hit_p = 5;
    // In the shelter she isn't struck, and the chance still falls from 5 to 3.
    g.g_object.inシェルター = true;
    EXPECT_TRUE(turn::災害発生(g).empty());
    EXPECT_EQ(g.g_雷hit_p, 3);

    g.g_object.inシェルター = false;
    // One strike is enough to use up 51 health, so the charm has to act: the script revives her in
    // place of the first death line, and the run goes on.
    g.体力 = 51;
    world::add_count(g, core::m_お守りid, 1);
    const auto lines = lines_of(turn::災害発生(g));
    EXPECT_THAT(lines, testing::AllOf(Contains("*復活"), Not(Contains("*e0死亡"))));
    EXPECT_FALSE(g.g_object.mes終了);
    // Nothing else has changed since the strike, so an empty script means that it has spent the
    // thunder.
    EXPECT_TRUE(turn::災害発生(g).empty());
}

TEST_F(Calamity, TheWindsCarryHerOffAndScatterHerThings) {
    raise_storm_winds();
    const auto& items = g.アイテムマスタ.all();
    // Takes the first item of this type, so the test relies on the master having one.
    const ItemId loose = std::ranges::find(items, 10, &ItemMasterRecord::ic_type)->id;
    world::add_count(g, loose, 5);
    EXPECT_THAT(play_checks(), HasSubstr("持ち物をいくつか落としてしまった。"));
    // With the lowest dice the winds carry her two cells back on both axes, from (4, 4) to (2, 2).
    // They cost 101 health and three of the five items.
    EXPECT_EQ(world::here(g), (Cell{2, 2}));
    EXPECT_EQ(world::count_of(g, loose), 2);
    EXPECT_EQ(g.体力, 399);
    EXPECT_FALSE(g.g_飛ばされflag);
}

TEST_F(Calamity, NearTheCoastTheWindsBlowHerOutToSea) {
    raise_storm_winds();
    // The same dice would take her from (2, 4) to (0, 2), over the edge of the island. This death
    // the charm doesn't prevent.
    stand_on(Terrain::grassland, {2, 4});
    g.g_嵐発生地点 = world::here_id(g);
    world::add_count(g, core::m_お守りid, 1);
    EXPECT_EQ(lines_of(turn::災害発生(g)).back(), "*e1死亡");
    EXPECT_EQ(g.g_obj_ed.end_id, 37);
}

}  // namespace
