/*
 * Checks how the place, the situation and her mood decide what she can run into. Weights for the
 * five kinds of encounter are bent first, then pools of 200 slots are filled from them and from
 * the rarity buckets, and g_enc_key walks through those slots. Rivals and remains are written into
 * the finished pool afterwards. The fixture hands out references into the master tables, so a test
 * that assigns to them changes what the world code reads.
 */
#include <set>

#include "game/core/tables/ids.h"
#include "game/world/encounter_tables.h"
#include "game/world/encounters.h"
#include "game/world/rivals.h"
#include "tests/game/world/island_fixture.h"

namespace {

using testing::Contains;
using testing::Each;
using world::KindWeights;
using world::PoolTrigger;

class EncounterTest : public IslandTest {
protected:
    KindWeights& base_weights() { return g.m_ldエンカウントp[1][1]; }
    RarityBuckets& materials() { return g.g_iエンカウント[Terrain::grassland][1]; }
    RarityBuckets& foods() { return g.g_i食べ物エンカウント[Terrain::grassland][1]; }

    void wear_camouflage(int value) {
        // The invented item replaces her whole tool list, so index 0 in the next line is sure to
        // point at it.
        g.道具詳細 = {{.id = invent("迷彩", [&](auto& item) { item.mos = value; })}};
        g.装備.armour = 0;
    }
};

TEST_F(EncounterTest, TheSituationBendsTheWeights) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        KindWeights base, bent;
    };
    // Each row adds up to 100 before and after, so a kind gains only what others give up. In
    // "hidden" the animals lose 10 and the next two kinds to the left gain 5 each; in "showy" the
    // animals gain just 3, because those two have only 2 and 1 to give.
    const std::vector<Case> cases{
        {"storm", [&] { g.災害 = Disaster::storm; }, {40, 30, 20, 5, 5}, {40, 30, 20, 0, 10}},
        {"swarm", [&] { g.災害 = Disaster::swarm; }, {40, 30, 20, 5, 5}, {0, 0, 0, 80, 20}},
        {"drought", [&] { g.災害 = Disaster::drought; }, {40, 30, 20, 5, 5}, {60, 30, 0, 5, 5}},
        {"fog", [&] { g.g_ev.e3.id3_o.f0 = true; }, {40, 30, 20, 5, 5}, {60, 30, 0, 5, 5}},
        {"late", [&] { g.日数 = 171; }, {15, 26, 20, 30, 9}, {20, 25, 20, 26, 9}},
        {"glum", [&] { g.g_感情効果obj.発見率up = 0.2; }, {40, 30, 20, 5, 5}, {50, 24, 16, 5, 5}},
        {"keen", [&] { g.g_感情効果obj.発見率up = 1.2; }, {2, 30, 30, 20, 18}, {0, 33, 33, 16, 18}},
        {"hidden", [&] { wear_camouflage(3); }, {30, 20, 20, 25, 5}, {30, 25, 25, 15, 5}},
        {"showy", [&] { wear_camouflage(-3); }, {52, 2, 1, 40, 5}, {52, 0, 0, 43, 5}},
        {"materials", [&] { g.g_strat = Strategy::materials; }, {30, 20, 10, 30, 10}, {30, 30, 0, 30, 10}},
        {"food", [&] { g.g_strat = Strategy::food; }, {30, 20, 10, 30, 10}, {30, 10, 20, 30, 10}},
        {"hunting", [&] { g.g_strat = Strategy::hunting; }, {30, 30, 2, 10, 28}, {30, 23, 0, 19, 28}},
        {"surveying", [&] { g.g_strat = Strategy::surveying; }, {40, 30, 20, 5, 5}, {80, 6, 4, 5, 5}},
    };
    g._調整開始日数 = 80;
    for (const Case& c : cases) {
        // Undoes what an earlier row arranged, so that each row bends its own base weights and
        // nothing else.
        g.災害 = Disaster::none;
        g.日数 = 1;
        g.g_ev = {};
        g.g_感情効果obj = {};
        g.装備 = {};
        g.g_strat = Strategy::balance;
        base_weights() = c.base;
        c.arrange();
        EXPECT_EQ(world::change_enc(g), c.bent) << c.name;
    }
}

TEST_F(EncounterTest, TheItemPoolFollowsTheWeightsWhateverBucketsAreEmpty) {
    base_weights() = {60, 30, 10, 0, 0};
    materials() = {{{}, {}, {1}}};
    foods() = {{{2}}};
    world::エンカウント更新(g, PoolTrigger::時間帯);
    // Weights of 30 and 10 share the 200 slots 3 to 1, which gives 150 and 50. Item 1 gets its
    // full share although the two buckets before its own are empty.
    EXPECT_THAT(g.g_get_encount, Contains(1).Times(150));
    EXPECT_THAT(g.g_get_encount, Contains(2).Times(50));

    base_weights() = {70, 30, 0, 0, 0};
    g.g_感情効果obj.レアup = 1.2;
    world::エンカウント更新(g, PoolTrigger::時間帯);
    EXPECT_EQ(g.g_get_encount, std::vector(200, 1));
}

// A listless or lonely girl never finds what is rarer than the second bucket, and a wild one only the
// commonest: the mood scales the rarity roll down.
TEST_F(EncounterTest, ALowMoodDrawsOnlyTheCommonerBuckets) {
    base_weights() = {0, 100, 0, 0, 0};
    materials() = {{{1}, {2}, {3}, {4}, {5}}};
    foods() = {{{6}}};
    const std::pair<double, std::set<ItemId>> cases[] = {{0.8, {1, 2}}, {0.5, {1}}};
    for (const auto& [factor, drawn] : cases) {
        g.g_感情効果obj.レアup = factor;
        world::エンカウント更新(g, PoolTrigger::時間帯);
        // Comparing sets checks both sides: no rarer item got in, and each permitted one turned up
        // somewhere in the pool.
        EXPECT_EQ(std::set<ItemId>(g.g_get_encount.begin(), g.g_get_encount.end()), drawn) << factor;
    }
}

TEST_F(EncounterTest, APartialRebuildKeepsTheCursorAndTheOtherPools) {
    world::エンカウント更新(g, PoolTrigger::時間帯);
    g.g_enc_key = 17;
    const WorldState before = g;
    // The storm trigger redraws the kinds but not the animals, and the next one redraws the
    // animals but not the finds.
    world::エンカウント更新(g, PoolTrigger::嵐);
    EXPECT_NE(g.encount, before.encount);
    EXPECT_EQ(g.animal_encount, before.animal_encount);
    world::エンカウント更新(g, PoolTrigger::動物のみ);
    EXPECT_NE(g.animal_encount, before.animal_encount);
    EXPECT_EQ(g.g_get_encount, before.g_get_encount);
    EXPECT_EQ(g.g_enc_key, 17);
}

TEST_F(EncounterTest, CandidatesTakeInWaterAndStoryAndLeaveOutWhatIsUsedUp) {
    const ItemId gone = invent("宝", [](auto& item) { item.有限アイテム = true; });
    const ItemId reed = invent("アシ");
    const ItemId fish = invent("フナ", [](auto& item) { item.飲食可否 = true; });
    g.g_有限アイテムobj[gone] = -1;
    materials() = {{{gone}}};
    g.g_水源地点[world::here_id(g)] = {{.特殊地形id = SpecialTerrain::lake}};
    g.m_特殊地形限定アイテムenc[SpecialTerrain::lake][Terrain::grassland][1] = {{{}, {reed, fish}}};
    g.g_ev.e3.id1_o.drop_point = {world::here(g)};
    // The treasure is used up and drops out, and the fish is left out of the materials because it
    // is edible. The reed keeps its second bucket from the lake table, and the map fragment takes
    // the third because its drop point is here.
    EXPECT_EQ(world::change_i_enc(g, EncounterKind::material),
              (RarityBuckets{{{}, {reed}, {core::m_古地図の切れ端id}}}));

    g.g_ev.e6.id2_o.f = true;
    EXPECT_THAT(world::change_a_enc(g), Each(Contains(core::m_海賊id)));
    g.g_ev.e6.id2_o.地点arr = world::here(g);
    EXPECT_THAT(world::change_a_enc(g), Each(Not(Contains(core::m_海賊id))));
}

TEST_F(EncounterTest, ASwarmLeavesNoFoodWithoutDrawingATableBand) {
    g.g_探索lv = 4;
    g.災害 = Disaster::swarm;
    const long draws = dice.draws;
    EXPECT_EQ(world::change_i_enc(g, EncounterKind::food), RarityBuckets{});
    // The counter shows that the swarm is tested before any roll; the material call below spends
    // exactly one.
    EXPECT_EQ(dice.draws, draws);
    world::change_i_enc(g, EncounterKind::material);
    EXPECT_EQ(dice.draws, draws + 1);
}

TEST_F(EncounterTest, AnAmbushNeverReadsPastThePool) {
    g.g_enc_key = 199;
    EXPECT_TRUE(g.動物マスタ.has(world::next_ambush_animal(g)));
    EXPECT_EQ(g.g_enc_key, 0);

    // Slot 199 is the last, so the next step refills the pool from this table and starts at 0.
    // With the table empty there is no animal to draw, and the result is 0.
    g.m_aエンカウント = {};
    g.g_enc_key = 199;
    EXPECT_EQ(world::next_ambush_animal(g), 0);
}

TEST_F(EncounterTest, RivalsTakeTheEarlierOfTwoSlotsAndTheLastFewComeAlmostSurely) {
    g.g_btr_arr.assign(4, {});
    g.g_pdrop = {{}};
    g.g_btr_arr[1].beaten_flag = true;
    // For the remains, 20 hits and 8 picks index 7. For the rival, 90 still hits with three left
    // alive, and the earlier of the draws 50 and 30 picks index 29.
    dice.roll(20, 100).roll(8, 199).roll(90, 100).roll(50, 199).roll(30, 199);
    world::change_enc_btr(g, true, g.encount);
    EXPECT_EQ(g.encount[7], EncounterKind::remains);
    EXPECT_EQ(g.encount[29], EncounterKind::rival);
    EXPECT_THAT(g.g_btr_alive_jk_rank_arr, ElementsAre(1, 3, 4));

    fill_pools(EncounterKind::nothing);
    // Even the luckiest rolls must place nothing when the flag passed is false.
    dice.always = lowest;
    world::change_enc_btr(g, false, g.encount);
    EXPECT_THAT(g.encount, Each(EncounterKind::nothing));
}

TEST_F(EncounterTest, ARivalsKitIsRolledAfreshAtEachItem) {
    g.日数 = 10;
    // The 31 passes over one weapon and a new roll of 60 settles the next; a single roll shared by
    // both would leave the second queued value unused.
    dice.roll(31, 100).roll(60, 100);
    EXPECT_EQ(world::draw_rival_weapon(g, 1), 190);
    g.日数 = 61;
    dice.always = highest;
    EXPECT_EQ(world::draw_rival_armour(g, 1), 195);
}

}  // namespace
