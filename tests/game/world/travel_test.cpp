/*
 * Plays journeys between neighbouring cells through the map and the command button, as a player
 * would, and checks what they cost. A journey has two halves: she belongs to the starting cell
 * until the middle and to the destination from there on. set_out opens the map and taps a cell,
 * which plans both halves into g_obj2, and each step then works through them. Tests that need a
 * particular chance or stamina must set it after set_out, or on the way.
 */
#include "game/world/travel.h"

#include "base/text.h"
#include "game/core/game_time.h"
#include "game/world/inventory.h"
#include "game/world/map_screen.h"
#include "game/world/route.h"
#include "tests/game/world/island_fixture.h"

namespace {

class TravelTest : public IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        g.m_ldエンカウントp = {};  // nothing is met on the way
        g.体力 = g.最大体力 = 500;
        g.便意 = 100;
        // Draws the map once the fixture's terrain is in place, so that the frames checked later
        // start from it.
        world::draw_map(g);
    }

    // Names the map clip of a cell by its two coordinates, so {5,4} becomes win_main.mc_map.mc54.
    static std::string clip(Cell cell) { return base::cat("win_main.mc_map.mc", cell.x, cell.y); }

    std::string set_out(Cell destination) {
        world::マップ表示(g);
        tap(clip(destination));
        return read_messages();
    }

    std::string step() {
        tap("win_main.mc_cmdbtn1.btn_1");
        return read_messages();
    }
};

TEST_F(TravelTest, TheMapOffersOnlyNeighboursAndLetsGoOfThemOnClosing) {
    stand_at({1, 1}, Terrain::beach);
    // Offered cells are those whose clip listens for a release, which also shows whether closing
    // the map takes the listeners away again.
    const auto offered = [&] {
        std::vector<Cell> cells = world::all_cells();
        std::erase_if(cells, [&](Cell cell) { return !element(clip(cell)).listens(stage::On::release); });
        return cells;
    };
    world::マップ表示(g);
    // From the corner {1,1} only the two cells that share a side are offered, not the diagonal
    // {2,2}.
    EXPECT_THAT(offered(), ElementsAre(Cell{1, 2}, Cell{2, 1}));
    tap("win_main.mc_map.btn_back");
    EXPECT_THAT(offered(), IsEmpty());
    EXPECT_FALSE(on_screen("win_main.mc_map"));

    g.感情 = Emotion::無気力;
    world::マップ表示(g);
    EXPECT_THAT(read_messages(), HasSubstr("なぎには移動をする気力が残っていない。"));
    EXPECT_FALSE(on_screen("win_main.mc_map"));
}

TEST_F(TravelTest, TheMapNotesFitTheirField) {
    world::add_count(g, invent("方位磁石", [](auto& item) { item.迷防 = 1; }), 2);
    g.g_ev.e1.id1_o.no3_o = {.地点arr = {2, 3}, .f0 = true};
    g.g_ev.e3.id1_o.f = true;
    g.g_ev.e3.id3_o.地点arr = {5, 6};
    g.g_ev.e8.id25_f = true;
    // Four places run over one line: the note puts two on each and indents the second line with
    // full-width spaces.
    g.g_ev.e8.id3_o.表記用地形 = {{{1, 0}, {2, 2}, {3, 3}, {4, 4}}};
    world::マップ表示(g);
    EXPECT_EQ(text("win_main.mc_map.tf_info"),
              "・方位磁石×2 所持\n※廃屋のメモ：( 2 , 3 )\n※地図の印：( 5 , 6 )\n"
              "※小型レーダー：( 1 , 0 ),( 2 , 2 ),\n　　　　　　( 3 , 3 ),( 4 , 4 )\n");
    EXPECT_THAT(overflowing_texts(), IsEmpty());
}

TEST_F(TravelTest, AJourneyChangesCellAtItsMiddleAndIsShorterTheNextTime) {
    g.マップ[5][4] = Terrain::beach;
    dice.always = highest;
    set_out({5, 4});
    EXPECT_EQ(text("win_main.mc_mainstat.mc_geo.tf_geo"), "移動中");
    // The position is checked before each step, so she is still in the old cell after seven and
    // crosses on the eighth. Four more steps bring her in, twelve in all.
    for (int steps = 0; steps < 8; ++steps) {
        EXPECT_EQ(g.現在地x, 4);
        step();
    }
    EXPECT_EQ(g.今の地形, Terrain::beach);
    // Frame 8 stays on the starting cell even after the middle and moves to the destination only
    // on arrival, when {4,4} gets its terrain frame back.
    EXPECT_EQ(element(clip({4, 4})).frame(), 8);
    for (int steps = 0; steps < 3; ++steps) EXPECT_THAT(step(), Not(HasSubstr("到着")));
    EXPECT_THAT(step(), HasSubstr("移動先に到着した。"));
    EXPECT_EQ(g.scene, Scene::main);
    EXPECT_EQ(element(clip({4, 4})).frame(), 2);
    EXPECT_EQ(element(clip({5, 4})).frame(), 8);
    EXPECT_EQ(text("win_main.mc_mainstat.mc_geo.tf_geo"), "はまべ");

    EXPECT_EQ(g.g_cmdopenチェック_obj.移動説明, TravelTutorial::due);
    g.g_cmdopenチェック_obj.移動説明 = TravelTutorial::explained;
    EXPECT_THAT(set_out({4, 4}), HasSubstr("「この辺の事はちょっとはわかってきたんだから！」"));
    // On the way back the first half crosses the beach and the second the grassland: 2 and 5
    // steps, against 4 and 8 for the same ground on the way out.
    EXPECT_EQ(g.g_obj2.前半.必要歩数, 2);
    EXPECT_EQ(g.g_obj2.後半.必要歩数, 5);
    EXPECT_TRUE(on_screen("win_main.mc_mainstat.mc_exp1"));
    EXPECT_EQ(text("win_main.mc_mainstat.mc_exp1.tf_val3"), "100分");
}

TEST_F(TravelTest, WeatherAndDarknessSlowHer) {
    struct Case {
        Weather weather;
        Disaster disaster;
        double by_day, at_night;
    };
    for (const Case c :
         {Case{Weather::cloudy, Disaster::none, 1, 0.5}, Case{Weather::rain, Disaster::swarm, 0.8, 0.4},
          Case{Weather::rain, Disaster::storm, 0.5, 0.25},
          Case{Weather::clear, Disaster::swarm, 0.25, 0.13}}) {
        g.天候 = c.weather;
        g.災害 = c.disaster;
        g.g_時間帯 = TimeBand::day;
        EXPECT_EQ(world::step_progress(g), c.by_day);
        g.g_時間帯 = TimeBand::night;
        EXPECT_EQ(world::step_progress(g), c.at_night);
    }
}

TEST_F(TravelTest, SheGetsLostOnlyAfterTheFirstStepAndOnceHerGuideIsGone) {
    const ItemId marks = invent("目印");
    world::add_count(g, marks, 1);
    g.g_迷防arr = {{.id = marks, .able = 1}};
    g.g_迷防id別数obj[marks] = 1;
    dice.always = highest;
    set_out({4, 3});
    // Set after set_out, whose planning fills g_obj2. Even a certain chance does nothing on the
    // first step; the second uses up the only 目印, and the third gets her lost.
    g.g_obj2.前半.迷う確率 = 100;
    EXPECT_THAT(step(), Not(HasSubstr("目印")));
    EXPECT_THAT(step(), HasSubstr("目印がなくなりました。"));
    EXPECT_THAT(step(), HasSubstr("まさか・・・迷った？"));
    // Getting lost lengthens the first half from the 8 steps of a first crossing of grassland to
    // 12, and drops the chance from 100 to 5.
    EXPECT_EQ(g.g_obj2.前半.必要歩数, 12);
    EXPECT_EQ(g.g_obj2.前半.迷う確率, 5);
}

TEST_F(TravelTest, TurningBackFromTheSecondHalfCostsAShareOfTheWayAndForgetsTheLastAction) {
    g.マップ[4][5] = Terrain::forest;
    dice.always = highest;
    set_out({4, 5});
    while (g.現在地y == 4) step();

    // The way back costs 6, as the fall from 100 to 94 below shows. Having exactly 6 would leave
    // nothing, so she is refused and neither stamina nor position changes.
    g.体力 = 6;
    world::戻る(g);
    EXPECT_THAT(read_messages(), HasSubstr("出発地点に戻る体力が残っていません。"));
    EXPECT_EQ(g.体力, 6);
    EXPECT_EQ(g.現在地y, 5);

    g.体力 = 100;
    // Stands for news left over from an earlier action; turning back must clear it, or its message
    // about the cold would be told again.
    g.g_object.病気治ったフラグ = {Illness::cold};
    const int start = core::now_minutes(g);
    world::戻る(g);
    EXPECT_THAT(read_messages(), testing::AllOf(HasSubstr("出発地点に戻りました。"), Not(HasSubstr("風邪"))));
    EXPECT_EQ(core::now_minutes(g) - start, 60);
    EXPECT_EQ(g.体力, 94);
    EXPECT_EQ(world::here(g), (Cell{4, 4}));
    EXPECT_EQ(g.今の地形, Terrain::grassland);
    EXPECT_EQ(element(clip({4, 5})).frame(), 3);
}

TEST_F(TravelTest, AFadedRouteIsNeverQuiteForgotten) {
    g.g_移動回数arr[5][4] = {1, 1};
    for (int day = 0; day < 10; ++day) world::移動記憶減少(g);
    g.移動先 = {5, 4};
    dice.always = highest;
    EXPECT_EQ(world::plan_route(g), "");
    // Ten days of fading from a single trip still leave 5 steps for the grassland half, as on a
    // second journey, and not the 8 of a first.
    EXPECT_EQ(g.g_obj2.前半.必要歩数, 5);
}

}  // namespace
