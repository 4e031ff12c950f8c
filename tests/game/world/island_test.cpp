/*
 * Checks how an island is generated, how its cells are sighted and explored, and how water is
 * found there. The two helpers at the top only read g, so the generation test can run both after
 * each new island. The other tests start from the fixture's uniform grassland with her at {4,4},
 * change the few cells, degrees and dice that matter, and compare the returned lines, g or the
 * screen. Since degree() belongs to the cell she stands in, a test that moves her has to enter the
 * cell before it sets the degree.
 */
#include "game/world/exploration.h"
#include "game/world/lookout.h"
#include "game/world/reveal.h"
#include "game/world/special_terrain.h"
#include "tests/game/world/island_fixture.h"

namespace {

void expect_sound_terrain(const GameRoot& g) {
    const Cell start = world::here(g);
    for (Cell cell : world::all_cells()) {
        // Of the coordinates 1 to 7, only 1 and 7 leave 1 when divided by 6, so this picks the
        // outermost ring. The comparison works both ways: no beach or landing inland, and nothing
        // else on the ring.
        const bool border = cell.x % 6 == 1 || cell.y % 6 == 1;
        EXPECT_EQ(border, base::is_one_of(world::terrain_at(g, cell), Terrain::beach, Terrain::landing));
    }
    EXPECT_EQ(world::terrain_at(g, start), Terrain::grassland);
    EXPECT_THAT(world::cells_of(g, Terrain::landing), ElementsAre(Cell{g.漂着地x, g.漂着地y}));
    // The larger of the two distances is 1 for any of the eight neighbours and 0 for the same
    // cell, so the landing touches her start, perhaps diagonally.
    EXPECT_EQ(std::max(std::abs(g.漂着地x - start.x), std::abs(g.漂着地y - start.y)), 1);
    const std::vector<Cell> ruins = world::cells_of(g, Terrain::ruins);
    ASSERT_EQ(ruins.size(), 1u);
    EXPECT_TRUE(ruins[0].x != start.x && ruins[0].y != start.y);
    EXPECT_THAT(world::cells_of(g, Terrain::forest), Not(IsEmpty()));
    // Holds only because the caller clears りびーる before each island; the fixture has already marked
    // {4,4}, and marks left from there would be counted too.
    EXPECT_EQ(std::ranges::count(g.りびーる, true), 2);
}

void expect_sound_water(const GameRoot& g) {
    // A multiset keeps one entry for each source, so its size counts sources; in a set, four lakes
    // on grassland would shrink to one.
    std::map<SpecialTerrain, std::multiset<Terrain>> ground;
    for (Cell cell : world::all_cells()) {
        for (const WaterSource& source : g.g_水源地点[cell.id()]) {
            ground[source.特殊地形id].insert(world::terrain_at(g, cell));
        }
    }
    using testing::AnyOf, testing::Each;
    EXPECT_THAT(ground[SpecialTerrain::geyser], ElementsAre(Terrain::mountain));
    EXPECT_GE(ground[SpecialTerrain::spring].size(), 1u);
    EXPECT_THAT(ground[SpecialTerrain::spring], Each(AnyOf(Terrain::forest, Terrain::mountain)));
    EXPECT_GE(ground[SpecialTerrain::lake].size(), 4u);
    EXPECT_THAT(ground[SpecialTerrain::lake], Each(AnyOf(Terrain::forest, Terrain::grassland)));
}

TEST_F(IslandTest, EveryGeneratedIslandIsSound) {
    // Stops at the first unsound island, so that one fault isn't reported hundreds of times. An
    // ASSERT in a helper leaves only that helper, which is why the loop asks HasFailure itself.
    for (int island = 0; island < 300 && !HasFailure(); ++island) {
        g.りびーる = {};
        g.g_水源地点 = {};
        world::マップ生成(g);
        expect_sound_terrain(g);
        expect_sound_water(g);
    }
}

TEST_F(IslandTest, AMountainTopShowsAllAroundExceptBehindAnotherMountain) {
    g.りびーる[Cell{1, 1}.id()] = true;
    // The mountain at {5,4} stands right between her and {6,4}, which therefore stays hidden,
    // while {2,4}, just as far the other way, comes into view.
    g.マップ[5][4] = Terrain::mountain;
    EXPECT_EQ(world::周囲地形チェック_山到着時(g), "なぎは周囲の地形を見渡した。");
    EXPECT_FALSE((g.りびーる[Cell{6, 4}.id()]));
    EXPECT_TRUE((g.りびーる[Cell{2, 4}.id()]));
    EXPECT_EQ(g.g_りびーるp, 23);
    EXPECT_EQ(element("win_main.mc_map.mc54").frame(), 4);
    EXPECT_EQ(world::周囲地形チェック_山到着時(g), "");
}

TEST_F(IslandTest, MountainsAreSightedOnlyEarlyAndOutsideTheForest) {
    struct Case {
        Terrain terrain;
        double before, now;
        bool sighted;
    };
    g.マップ[4][5] = Terrain::mountain;
    // Crossing from 39 to 40 on open ground is what sights the mountain: 38 to 39 is too early,
    // 100 to 101 too late, and the same 39 to 40 shows nothing in a forest.
    for (const Case c : {Case{Terrain::grassland, 38, 39, false}, Case{Terrain::forest, 39, 40, false},
                         Case{Terrain::grassland, 100, 101, false}, Case{Terrain::grassland, 39, 40, true}}) {
        g.今の地形 = c.terrain;
        g.g_前回探索度 = c.before;
        degree() = c.now;
        EXPECT_EQ(!world::周囲地形チェック_到着後数歩(g).empty(), c.sighted) << c.now;
    }
    EXPECT_FALSE((g.りびーる[Cell{5, 4}.id()]));
}

TEST_F(IslandTest, ALookoutSightsLakesAndHutsAsFarAsTheWeatherLets) {
    const ItemId tower = invent("やぐら");
    g.g_水源地点[Cell{5, 5}.id()] = {{.特殊地形id = SpecialTerrain::lake, .要探索度 = 900}};
    g.g_ev.e1.id1_o.no2_o.地点arr = {4, 4};
    g.g_ev.e1.id1_o.no3_o.地点arr = {5, 5};
    g.g_探索lv = 2;
    // The two rolls lie just either side of the chance of sighting: 0.695 gives all five lines,
    // 0.705 leaves three.
    dice.always = 0.695;
    EXPECT_THAT(lines_of(world::disc_sp_make(g, 2, tower)),
                ElementsAre("なぎはやぐらに登って周囲を見渡してみた。", "晴れ渡っていて見晴らしが良い。",
                            "遠くに小屋のようなものが見える！", "地点(5,5)の遥か遠くに湖が見える！",
                            "地点(5,5)の遠くに小屋のようなものが見える！"));
    dice.always = 0.705;
    EXPECT_EQ(lines_of(world::disc_sp_make(g, 2, tower)).size(), 3u);
    // With the lowest roll, luck can't be what hides the view, so the night alone must. Passing 0
    // for the item gives the opening line that names no lookout.
    dice.always = lowest;
    g.g_時間帯 = TimeBand::night;
    EXPECT_THAT(lines_of(world::disc_sp_make(g, 2, 0)),
                ElementsAre("なぎはふと下を見おろしてみた。", "しかし、夜なので何も見えなかった。"));
}

TEST_F(IslandTest, TheGainFollowsLightWeatherAndStrategy) {
    struct Case {
        TimeBand band;
        Weather weather;
        Disaster disaster;
        Strategy strategy;
        double gain;
    };
    dice.always = highest;
    // Every case passes 1 to 探索度加算. Surveying turns that into 15, and a swarm cuts the 15 to 3; a
    // storm on a rainy night brings the balanced gain from 1 down to 0, so exploring can add
    // nothing at all.
    for (const Case c : {Case{TimeBand::day, Weather::sunny, Disaster::none, Strategy::balance, 1},
                         Case{TimeBand::day, Weather::sunny, Disaster::none, Strategy::surveying, 15},
                         Case{TimeBand::day, Weather::sunny, Disaster::swarm, Strategy::surveying, 3},
                         Case{TimeBand::night, Weather::rain, Disaster::none, Strategy::balance, 1},
                         Case{TimeBand::night, Weather::rain, Disaster::storm, Strategy::balance, 0}}) {
        std::tie(g.g_時間帯, g.天候, g.災害, g.g_strat) = std::tie(c.band, c.weather, c.disaster, c.strategy);
        degree() = 0;
        world::探索度加算(g, 1);
        EXPECT_EQ(degree(), c.gain);
    }
}

TEST_F(IslandTest, ALevelIsAnnouncedInFullOnceAndOnlyTheLowerOfTwo) {
    // Even a jump of 3000 stops at level 2. Putting the degree back to 499 then makes the second
    // call cross the same mark again, which now gets only the short message without the grade.
    degree() = 499;
    EXPECT_EQ(lines_of(world::探索度加算(g, 3000)).at(2), "現在地の踏破率が【中】になりました。");
    EXPECT_EQ(g.g_探索lv, 2);
    degree() = 499;
    EXPECT_THAT(lines_of(world::探索度加算(g, 1)),
                ElementsAre("*探索lvup", "現在地の踏破率が上昇しました。"));
}

TEST_F(IslandTest, ProficiencyGrowsWithEverySecondCell) {
    const auto raise_two_cells = [&](double from) {
        for (Cell cell : {Cell{3, 3}, Cell{3, 4}}) {
            world::enter_cell(g, cell);
            degree() = from;
            world::探索度加算(g, 1);
        }
        return g.g_探索能力arr[1];
    };
    // The calls build on one another, as nothing resets g_探索能力arr in between: 1.2 once both cells
    // have left 0, no more for passing 499, and 1.5 after 2499.
    EXPECT_EQ(raise_two_cells(0), 1.2);
    EXPECT_EQ(raise_two_cells(499), 1.2);
    EXPECT_EQ(raise_two_cells(2499), 1.5);
}

TEST_F(IslandTest, OtherCellsAreForgottenButNeverHerOwn) {
    g.g_地点別探索度[1] = 10;
    // Less than the 3 that are taken off, so this shows that the degree stops at 0 and doesn't go
    // down to -2.
    g.g_地点別探索度[2] = 1;
    degree() = 10;
    world::探索度減算(g, 3);
    EXPECT_EQ(g.g_地点別探索度[1], 7);
    EXPECT_EQ(g.g_地点別探索度[2], 0);
    EXPECT_EQ(degree(), 10);
}

TEST_F(IslandTest, ThePanelGradesTheCellOnceUnlocked) {
    const std::string panel = "win_main.mc_mainstat.mc_exp";
    build({{invent("やぐら", [](auto& item) { item.見晴台 = 2; }), 9}});
    EXPECT_FALSE(on_screen(panel));
    g.g_cmdopenチェック_obj.開拓 = true;
    g.g_探索lv = 2;
    world::探索lv表示非表示(g);
    EXPECT_TRUE(on_screen(panel));
    EXPECT_EQ(text(panel + ".tf_exp1"), "* やぐら 設置");
    EXPECT_EQ(text(panel + ".tf_exp2") + text(panel + ".tf_exp3") + text(panel + ".tf_exp15"), "良中優");
}

TEST_F(IslandTest, ALookoutAboveTheKnownLevelsSeesAsTheHighestDoes) {
    // One above the highest known level. It must count as 3 both when read from the placed
    // facility and when the item itself is handed over.
    const ItemId tower = invent("やぐら", [](auto& item) { item.見晴台 = 4; });
    build({{tower, 9}});
    EXPECT_EQ(world::level_in_use(g, FacilityKind::見晴台), 3);
    EXPECT_NO_THROW(world::周囲地形チェック_見晴台製作時(g, tower));
}

TEST_F(IslandTest, WaterIsFoundOnceItsRequirementIsExceeded) {
    g.g_水源地点[world::here_id(g)] = {{.特殊地形id = SpecialTerrain::spring, .要探索度 = 480},
                                       {.特殊地形id = SpecialTerrain::lake, .要探索度 = 480}};
    world::特殊地形チェック_準備(g, 4, 4);
    // Equal to the requirement is not enough; the degree has to be above it.
    degree() = 480;
    EXPECT_TRUE(world::特殊地形チェック(g).empty());

    // With the lowest roll, an update at degree 500 moves both requirements up to 511, so 511
    // still finds nothing and 512 finds both in one call. The lake is told first although the
    // spring comes first in the list.
    degree() = 500;
    dice.always = lowest;
    world::特殊地形必要探索度更新(g);
    degree() = 511;
    EXPECT_TRUE(world::特殊地形チェック(g).empty());

    degree() = 512;
    EXPECT_THAT(lines_of(world::特殊地形チェック(g)),
                ElementsAre("*特地", "目の前に水で満たされた大きなくぼ地がある！", "なぎは湖を発見した！",
                            "*特地", "「あっ！水が出てる！！」", "静かに清流を湛える湧き水を見つけた！"));
    world::特殊地形表示(g);
    EXPECT_EQ(text("win_main.mc_mainstat.mc_geo.tf_geo2"), "( 湖,湧き水あり )");
}

}  // namespace
