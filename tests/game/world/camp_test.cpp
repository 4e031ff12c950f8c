/*
 * Checks what time, weather and pests do to her camp: facilities wear out, fires go out, food rots
 * or is stolen, and birds arrive. The fixture invents items with just the property under test, and
 * build places them where she stands. The world functions leave their results on g, and separate
 * message functions later turn those into lines. Queued dice fix each random result, given as the
 * value and the number of sides.
 */
#include "game/core/game_time.h"
#include "game/core/tables/ids.h"
#include "game/world/birds.h"
#include "game/world/facility_wear.h"
#include "game/world/inventory.h"
#include "game/world/larder.h"
#include "game/world/produce.h"
#include "tests/game/world/island_fixture.h"

namespace {

class CampTest : public IslandTest {
protected:
    ItemId shelter(const char* name, int level) {
        return invent(name, [&](auto& item) { item.シェルター = level; });
    }

    ItemId barrier(double protection) {
        return invent("さく", [&](auto& item) {
            item.pre_inv = 1;
            item.pre_inv_dp = protection;
        });
    }

    ItemId food(const char* name, int stamina, bool processed = false) {
        const ItemId id = invent(name, [&](auto& item) {
            item.体力回復量 = stamina;
            item.加工品 = processed;
            item.kigen = 3;
        });
        world::add_food(g, id);
        return id;
    }
};

TEST_F(CampTest, TheBestFacilityIsInUseAndOnlyItsLossIsReported) {
    const ItemId tent = shelter("テント", 2);
    const ItemId hut = shelter("小屋", 3);
    build({{tent, 2}, {hut, 2}, {tent, 30}, {tent, 50}});
    g.設置物リスト[1] = {{tent, 1}, {tent, 2}};
    EXPECT_EQ(g.g_使用設備obj.シェルター.id, hut);

    g.天候 = Weather::rain;
    // Rain costs 2 here, while place 1 loses only 1. The hut and the tent of 2 both fall, yet the
    // message names the hut alone because it was in use. The remaining tents have 28 and 48, so
    // the sturdier one at index 1 takes over.
    g.g_消失設備フラグarr = world::全耐久減少(g);
    EXPECT_THAT(lines_of(world::設備消失mesチェック(g)), ElementsAre("小屋が壊れました。"));
    EXPECT_TRUE(world::設備消失mesチェック(g).empty());
    EXPECT_EQ(g.g_使用設備obj.シェルター.pointer, 1);
    EXPECT_EQ(g.g_使用設備obj.シェルター.耐久, 48);
    EXPECT_THAT(g.設置物リスト[1], ElementsAre(PlacedFacility{tent, 1}));
}

TEST_F(CampTest, SturdierFiresOutlastWorseWeather) {
    struct Case {
        Terrain terrain;
        Disaster disaster;
        std::size_t left;
    };
    std::vector<PlacedFacility> fires;
    for (int level : {1, 2, 3}) fires.push_back({invent("火", [&](auto& item) { item.たき火 = level; }), 9});
    g.天候 = Weather::rain;
    for (const Case c : {Case{Terrain::forest, Disaster::none, 3}, Case{Terrain::beach, Disaster::none, 2},
                         Case{Terrain::forest, Disaster::storm, 1}}) {
        stand_at({4, 4}, c.terrain);
        g.災害 = c.disaster;
        // Built again for each case, because the rain takes fires out of the list.
        build(fires);
        world::雨によるたき火消失(g);
        EXPECT_EQ(facilities().size(), c.left);
    }
}

TEST_F(CampTest, ADisasterStrikesFromTheLastEntryAndTrapsAfterFacilities) {
    const ItemId tent = shelter("テント", 1);
    build({{tent, 5}, {tent, 8}});
    g.罠リスト[world::here_id(g)] = {{.id = invent("わな"), .耐久 = 3}};
    // The 60 hits the last tent, whose 8 is used up by the roll of 8, and the 61 just misses the
    // first. The 1 and the 3 then destroy the trap, which does not appear among the returned
    // losses.
    dice.roll(60, 100).roll(8, 30).roll(61, 100).roll(1, 100).roll(3, 30);
    EXPECT_THAT(world::耐久減少_災害(g, 60, 30), ElementsAre(tent));
    EXPECT_THAT(facilities(), ElementsAre(PlacedFacility{tent, 5}));
    EXPECT_THAT(g.罠リスト[world::here_id(g)], IsEmpty());
}

TEST_F(CampTest, OnlyAnExceptionalBarrierLiftsTheLimitOnProtection) {
    build({{barrier(120), 2}, {barrier(50), 9}, {barrier(60), 9}});
    world::reload_pre_inv(g);
    // While the barrier of 120 stands, the sum 120 + 50 + 60 is not capped. With 2 of wear that
    // barrier no longer counts, and the other two, 110 together, are held to 90.
    EXPECT_EQ(g.g_pre_inv_dp, 230);
    world::calc_pre_inv(g, 2);
    EXPECT_EQ(g.g_pre_inv_dp, 90);
}

TEST_F(CampTest, ProduceAndTheCharcoalOfLostFiresAreHandedOverTogether) {
    const auto& items = g.アイテムマスタ;
    const ItemMasterRecord& charcoal = items[core::m_木炭id];
    build({{core::m_たき火id, 1}, {core::m_原木id, 9}, {core::m_たき火id, 1}});
    dice.always = 0.5;
    // Produce is decided while the fires still stand, since the wear that follows destroys both.
    // The first line brings 4 of charcoal and the lost fires bring 10, which makes the 14 counted
    // below.
    g.g_回収フラグarr = world::回収判定(g);
    world::全耐久減少(g);
    const std::vector<std::string> lines = lines_of(world::回収mesチェック(g));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              items[core::m_たき火id].name + "から、" + charcoal.name + "を4" + charcoal.単位 + "回収した！");
    EXPECT_EQ(lines[2], "壊れたたき火系設備から、" + charcoal.name + "を10" + charcoal.単位 + "回収した！");
    EXPECT_EQ(world::count_of(g, charcoal.id), 14);
    EXPECT_EQ(world::food_count(g, core::m_なめこid), 3);
    EXPECT_TRUE(world::回収mesチェック(g).empty());
}

TEST_F(CampTest, StoresSlowRottingAndHeatSpeedsItUp) {
    struct Case {
        double store;
        bool hard, at_sea;
        int days;
    };
    g.天候 = Weather::clear;
    for (const Case c : {Case{0, false, false, 3}, Case{0.5, false, false, 5}, Case{0, true, false, 2},
                         Case{0.5, true, true, 3}, Case{1.2, true, false, 10}}) {
        build({{invent("倉", [&](auto& item) { item.food_limit_p = c.store; }), 9}});
        g.g_gameinfo.hard_mode = c.hard;
        g.g_object.when_escape = c.at_sea;
        food("肉", 10);
        int days = 0;
        // Counts the checks until the larder is empty. The bound of 99 ends the loop should the
        // food never rot; even a store of 1.2 only stretches the time to 10 days.
        for (; !g.食べ物詳細.empty() && days < 99; ++days) world::消費期限チェック(g);
        EXPECT_EQ(days, c.days) << c.store;
        EXPECT_EQ(g.g_総カロリー, 0);
    }
}

TEST_F(CampTest, RatsEatRawFoodFirstButSheMissesTheCookedMost) {
    food("干物", 10, true);
    const ItemId spared = food("くんせい", 10, true);
    food("肉", 30);
    g.日数 = 21;
    g.g_rat_dmg_obj.stay_day_num1 = 4;
    dice.roll(24, 100);
    world::calc_rat_dmg(g);
    EXPECT_EQ(g.g_rat_dmg_obj.num, 0);

    // A roll of 23 brings the rats where 24 did not. The 40 they eat covers the raw meat's 30
    // first and then one cooked piece of 10, and the message names only the cooked one.
    dice.roll(23, 100).roll(40, 40);
    world::calc_rat_dmg(g);
    EXPECT_EQ(lines_of(world::return_rat_dmg_mes(g)).at(1), "よく見ると、干物などがなくなっている！");
    EXPECT_THAT(g.食べ物詳細, ElementsAre(FoodInstance{spared, 3}));
    EXPECT_EQ(g.g_総カロリー, 10);

    g.g_滞在時間 = 3 * core::minutes_per_day;
    dice.roll(70, 100);
    world::calc_rat_dmg(g);
    const std::vector<std::string> lines = lines_of(world::return_rat_dmg_mes(g));
    EXPECT_EQ(lines.at(0), "くんせいをネズミに食べられてしまった。");
    EXPECT_EQ(lines.back(), "う～ん困ったわ…」");
}

TEST_F(CampTest, ARatProofStoreOrTheSafetyModeKeepsHerFood) {
    food("肉", 30);
    g.日数 = 30;
    // Low rolls are the ones that bring the rats, so the food survives through the mode and the
    // store and not by luck.
    dice.always = lowest;
    g.g_gameinfo.op_nonscore = true;
    world::calc_rat_dmg(g);
    g.g_gameinfo.op_nonscore = false;
    build({{invent("倉", [](auto& item) { item.rat_def_p = 1; }), 9}});
    world::calc_rat_dmg(g);
    EXPECT_EQ(g.g_rat_dmg_obj.num, 1);
    EXPECT_EQ(g.食べ物詳細.size(), 1u);
}

TEST_F(CampTest, NewSpeciesJoinHerWhenTheirTimeHasCome) {
    build({{invent("巣箱", [](auto& item) { item.nes = 2; }), 9}});
    g.g_mytori_arr = {{.id = 2, .name = "B", .hp = 1}};
    // Four species draws yield two birds: the 2 is already in her flock, and the second 8 repeats
    // the first.
    dice.roll(4, 4).roll(8, 8).roll(2, 8).roll(8, 8).roll(1, 8);
    dice.always = lowest;
    world::鳥待機追加(g);
    g.時間 += 4;
    // Exactly four hours is still too early; the birds join one minute later.
    EXPECT_TRUE(world::鳥加入(g).empty());
    ++g.分;
    EXPECT_THAT(lines_of(world::鳥加入(g)),
                ElementsAre("*%p鳥表示", "鳥Aと鳥Xがなぎのもとに飛んできた。", "*co鳥"));
    EXPECT_EQ(g.g_mytori_arr.back().hp, 80);
}

}  // namespace
