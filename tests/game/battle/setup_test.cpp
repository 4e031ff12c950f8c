/*
 * Starts ordinary, story and rival battles and checks the enemy that each one builds: its stats,
 * its equipment, its affinities and whether throwing is allowed. The tests set up the calendar,
 * time band and dice first, because the stats are worked out from them when the battle starts. The
 * enemy() helper gathers hit points, strength, agility and defence in that order for a single
 * comparison.
 */
#include "game/battle/enemy.h"
#include "tests/game/battle/battle_fixture.h"

namespace {

class SetupTest : public BattleTest {
protected:
    std::array<int, 4> enemy() {
        return {g.g_object.e_hp, g.g_object.e_st, g.g_object.e_ag, g.g_object.e_df};
    }
};

TEST_F(SetupTest, AnAnimalIsBoostedByTheLateGameThenTheNightThenTheDisaster) {
    beast().hp = 95;
    beast().st = 16;
    beast().ag = 6;
    g.敵強化値 = 5;
    g.g_時間帯 = TimeBand::night;
    g.災害による敵ステ変化割合 = -0.4;
    g.id = beast_id;
    // The figures fit adding 5 first and then the night: (95 + 5) x 1.1 is 110, and (16 + 5) x 1.2
    // rounds down to 25. Adding 5 last would give less. The disaster's 40% of 13 is 5.2 but takes
    // off 6, and the first die, 7 of 33, comes off the hit points.
    dice.roll(7, 33).roll(2, 2);
    battle::start_battle(g);
    EXPECT_THAT(enemy(), ElementsAre(66 - 7, 15, 7, 0));  // 110, 25 and 13, less 44, 10 and 6
    EXPECT_EQ(g.scene, Scene::battle);
}

TEST_F(SetupTest, ALaterAffinityListWinsAndUmbrellasNeverHelp) {
    beast().armo_lplus = {1, 2, 8};
    beast().armo_sminus = {2};
    face(1, 1, 1);
    // Type 2 is in both lists and takes 0.75 from the second. Type 8 shares a list with type 1,
    // which doubles, yet still gives 0.5; type 11 is in neither list and gives 0.8.
    for (const auto& [type, factor] : {std::pair{1, 2.0}, {2, 0.75}, {8, 0.5}, {11, 0.8}, {3, 1.0}}) {
        EXPECT_EQ(battle::affinity(g, type), factor) << type;
    }
}

TEST_F(SetupTest, ATigerStartsFromTheStaminaThatItWasLeftWith) {
    g.g_ev.e7.id1_o.hp = 40;
    dice.always = lowest;
    battle::start_story_battle(g, core::m_ブラックタイガーid);
    EXPECT_EQ(g.g_object.e_hp, 41);
}

TEST_F(SetupTest, ARivalGrowsWithTheDaysAndFightsAtHalfStrengthUnarmed) {
    add_rival(4).like_ar = -1;
    g.日数 = 3;
    dice.always = lowest;  // no armour either
    face_rival(0);
    EXPECT_THAT(enemy(), ElementsAre(58, 12, 22, 0));
    EXPECT_EQ(g.id, 0);
    EXPECT_EQ(g.g_object.enemy_info, "");

    // Day 3 adds 8 here, as the 58 above fits too: 991 makes 999, while 992 would make 1000 and
    // comes out as 500.
    for (const auto& [hp, fought_with] : {std::pair{991, 999}, {992, 500}}) {
        g.g_btr_arr[0].hp = hp;
        face_rival(0);
        EXPECT_EQ(g.g_object.e_hp, fought_with);
    }
}

TEST_F(SetupTest, ARivalCarriesHerStrongFavouriteOnlyFromDayThirty) {
    const ItemId favourite = invent("名刀", [](auto& item) { item.st効果 = 150; });
    add_rival(1).like_ar = favourite;
    g.日数 = 29;
    face_rival(0);
    EXPECT_NE(g.g_object.btr_equip_ar_id, favourite);
    g.日数 = 30;
    face_rival(0);
    EXPECT_EQ(g.g_object.e_st, 31 + 150);
    EXPECT_THAT(g.g_object.enemy_info, testing::MatchesRegex("名刀、.+を装備しているようだ。"));
}

TEST_F(SetupTest, ThePhantomIsHeldToHerLimitsAndIsNotMistakenForTheLastRival) {
    add_rival(1);
    // This fight leaves id 0 and a rival behind, and the story battle below starts with id 0 as
    // well, so the two could be confused.
    face_rival(0);
    g.g_object.throw_ban = true;
    g.g_ev.e4.id1_o = {.jk_f = true, .jk_name = "星野 そら", .jk_hp = 950, .jk_st = 500, .jk_ag = 700};
    g.g_時間帯 = TimeBand::night;
    battle::start_story_battle(g, 0);
    EXPECT_EQ(g.g_object.e_name, "星野 そら");
    // 950 and 500 are cut to 900 and 400, while 700 stays as it is even though it is night.
    EXPECT_THAT(enemy(), ElementsAre(900, 400, 700, 0));
    EXPECT_EQ(g.g_object.投擲不可理由id, ThrowRefusal::none);
}

TEST_F(SetupTest, TheFirstReasonAgainstThrowingIsTheOneGiven) {
    // Each step adds a cause and leaves the earlier ones standing, so every reason must outrank
    // all those above it. The table therefore runs from the weakest reason to the strongest, and a
    // new one has to be placed by its rank.
    const std::pair<void (*)(GameRoot&), const char*> mounting_reasons[] = {
        {[](GameRoot& game) { game.g_病気arr = {Illness::cold}; }, "体調が悪いため"},
        {[](GameRoot& game) { game.睡眠 = 29; }, "眠すぎて"},
        {[](GameRoot& game) { game.体力 = 10; }, "体力が残っていない"},
        {[](GameRoot& game) { game.感情 = Emotion::錯乱; }, "心境ではない"},
        {[](GameRoot& game) { game.g_object.throw_ban = true; }, "食料集め方針中"},
        {[](GameRoot& game) { game.g_strat = Strategy::materials; }, "素材集め方針中"},
        {[](GameRoot& game) { game.g_object.投擲不可 = true; }, "距離が近すぎる"},
    };
    face(50, 5, 5);
    for (const auto& [arrange, reason] : mounting_reasons) {
        arrange(g);
        battle::戦闘事前処理(g);
        EXPECT_EQ(battle::throw_button(g)["mc_back"].label(), "不活性");
        EXPECT_THAT(command(3), HasSubstr(reason));
    }
}

}  // namespace
