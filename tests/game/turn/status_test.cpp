/*
 * Checks how actions wear down the four meters, how abilities follow from maxima, illness, mood
 * and equipment, how the bars are drawn, and how experience raises the maxima. The meters are
 * linked: sleep or moisture that runs out passes a loss on to stamina. Drawing is a separate call
 * after a change in g, and it also writes a negative stamina back as 0.
 */
#include "game/turn/status.h"

#include "game/turn/favorite.h"
#include "game/turn/growth.h"
#include "game/turn/status_display.h"
#include "tests/support/fixture.h"

namespace {

using turn::Exertion;
using turn::Gauge;
using turn::Stat;

class Status : public RunTest {
protected:
    void set_meters(int value) {
        g.最大体力 = g.最大睡眠 = g.最大渇き = g.最大衛生 = 100;
        g.睡眠 = g.渇き = g.衛生 = g.体力 = value;
    }

    // Stamina, sleep, moisture and hygiene lost from 90 each.
    void expect_cost(Exertion kind, const std::array<double, 4>& cost) {
        // Starting at 90 under a maximum of 100 leaves room for a gain, which appears as a
        // negative cost.
        set_meters(90);
        turn::ステ減少(g, kind);
        const std::array<double, 4> lost{90.0 - g.体力, 90 - g.睡眠, 90 - g.渇き, 90 - g.衛生};
        EXPECT_THAT(lost, testing::Pointwise(testing::DoubleNear(1e-9), cost)) << static_cast<int>(kind);
    }
};

TEST_F(Status, RunningOutOfSleepOrMoistureCostsStamina) {
    set_meters(100);
    turn::体力減少(g, 20.25);
    EXPECT_EQ(g.体力, 79);

    g.睡眠 = 1;
    turn::睡眠減少(g, 3);
    // Sleep stops at 0 instead of going to -2, and running out costs 7 stamina, from 79 to 72.
    EXPECT_EQ(g.睡眠, 0);
    EXPECT_EQ(g.体力, 72);

    g.渇き = 2;
    turn::渇き減少(g, 5.4);
    turn::渇き減少(g, 0.7);
    EXPECT_EQ(g.渇き, 0);
    EXPECT_EQ(g.体力, 64);

    turn::体力減少(g, 70.5);
    EXPECT_EQ(g.体力, 0);
    // Losses are counted in whole points, 20.25 as 20 and 70.5 as 70, and the last one in full
    // though just 64 were left.
    EXPECT_EQ(g.g_消費体力, 20 + 7 + 8 + 70);
}

TEST_F(Status, EachActionHasItsCost) {
    dice.always = 0.999;
    g.g_object.体力減少値 = 25;
    expect_cost(Exertion::探索, {2, 1.5, 1, 0.2});
    EXPECT_DOUBLE_EQ(g.g_object.マイナス値, 89.8);
    expect_cost(Exertion::移動, {3, 1.5, 3, 0.5});
    expect_cost(Exertion::叫ぶ, {7, 3.5, 5, 0.5});
    expect_cost(Exertion::罠確認, {8, 2.5, 2, 1});
    expect_cost(Exertion::釣り, {25, 22.5, 12, 12});
    expect_cost(Exertion::製作料理, {25, 0, 0, 2.5});
    expect_cost(Exertion::戦闘ターン, {1, 1.5, 2, 1});
    expect_cost(Exertion::戦闘逃亡図る, {5, 1.5, 2, 2});
    expect_cost(Exertion::錯乱, {5, 3.5, 8, 0.3});
}

TEST_F(Status, RainRefreshesHerButAStormWearsHerOut) {
    g.天候 = Weather::rain;
    g.嵐の体力消耗量 = 20;
    dice.always = 0;
    expect_cost(Exertion::探索, {3, 1.5, -1.5, -0.3});
    // The storm's 20 lands on fishing, 45 against 25 in the test before, while searching and
    // shouting stay far below 20.
    expect_cost(Exertion::釣り, {45, 22.5, 2.4, 2.4});
    expect_cost(Exertion::叫ぶ, {5, 1.5, 1, 0.4});
}

TEST_F(Status, HeatMoodIllnessAndStrategyAddUp) {
    g.g_温度arr.felt = 12;
    g.g_strat = Strategy::surveying;
    expect_cost(Exertion::探索, {8, 0.5, 6.5, 3.7});

    g.g_温度arr.felt = -10;
    g.g_strat = Strategy::balance;
    g.g_感情効果obj.体力消費 = 0.02;
    g.g_感情効果obj.睡眠消費 = -0.5;
    g.風邪フラグ = g.毒フラグ = true;
    g.風邪による体力消費割合 = 0.05;
    g.毒による体力消費量 = 3;
    // 1.8 is 0.02 of the 90 stamina. The sum of 14.8 leaves 75.2, kept as 75, so the loss reads
    // 15.
    expect_cost(Exertion::探索, {15, 3, 2, 0.2});  // 6 + 1.8 + 4 + 3, and the fraction costs a point
}

TEST_F(Status, AbilitiesComeFromIllnessMoodAndEquipment) {
    g.最大腕力 = 25;
    g.最大器用さ = 13;
    g.最大敏捷性 = 10;
    g.風邪による腕力減少値 = g.幻覚による器用さ減少値 = 60;
    g.腹痛による腕力減少値 = 50;
    g.g_感情効果obj.腕力 = 1.5;
    g.武器攻撃付加 = 4;
    g.武器敏捷性付加 = -30;
    g.防具防御付加 = -2;
    turn::ステータス影響算出(g);
    // The illness figures are the percentages that remain: 25 * 0.6 * 0.5 * 1.5 = 11.25, cut to
    // 11, and 13 * 0.6 = 7.8, cut to 7. Attack is the 11 plus the weapon's 4. Agility bottoms out
    // at 1 and defence at 0.
    EXPECT_EQ(g.腕力, 11);
    EXPECT_EQ(g.器用さ, 7);
    EXPECT_EQ(g.攻撃力, 15);
    EXPECT_EQ(g.敏捷性, 1);
    EXPECT_EQ(g.守備力, 0);
}

TEST_F(Status, LowStaminaColoursTheBarAndDarkensTheScene) {
    struct Case {
        int maximum, stamina, width;
        unsigned color;
        bool overlay;
    };
    // Colour and darkening have separate bounds: 95 of 300 darkens the scene but keeps the usual
    // colour, 31 of 100 changes neither, and 30 of 100 changes both.
    for (const Case& c : {Case{400, 350, 320, 0xF38D3E, false}, Case{300, 95, 95, 0xF38D3E, true},
                          Case{100, 31, 31, 0xF38D3E, false}, Case{100, 30, 30, 0xFF5300, true},
                          Case{100, 10, 10, 0xFF0000, true}, Case{100, -5, 0, 0xFF0000, true}}) {
        g.最大体力 = c.maximum;
        g.体力 = c.stamina;
        turn::ステータス表示更新(g, Gauge::体力);
        EXPECT_EQ(element("win_main.mc_mainstat.mc_hp").width(), c.width);
        EXPECT_EQ(element("win_main.mc_mainstat.mc_hp").tint(), stage::Tint::solid({c.color})) << c.stamina;
        EXPECT_EQ(on_screen("win_main.mc_dmgeffect"), c.overlay) << c.stamina;
    }
    EXPECT_EQ(g.体力, 0);
}

TEST_F(Status, ALossAtLowStaminaFlashesOnce) {
    turn::体力減少(g, g.体力 - 5);
    turn::ステータス表示更新(g, Gauge::体力);
    stage::Element& overlay = element("win_main.mc_dmgeffect");
    EXPECT_TRUE(overlay.playing());
    wait(2000);
    EXPECT_EQ(overlay.label(), "風邪");
    turn::ステータス表示更新(g, Gauge::体力);
    EXPECT_FALSE(overlay.playing());
}

TEST_F(Status, AnAbilityAboveItsMaximumShowsAThirdBar) {
    stage::Element& handbook = element("win_main.mc_param");
    g.最大腕力 = 180;
    g.腕力 = 216;
    turn::ステータス表示更新(g, Gauge::腕力);
    EXPECT_EQ(handbook["mc_st"].width(), 180);
    EXPECT_EQ(handbook["mc_st3"].width(), 200);
    EXPECT_TRUE(handbook["mc_st3"].visible());

    g.腕力 = 35;
    turn::ステータス表示更新(g, Gauge::腕力);
    EXPECT_EQ(handbook["mc_st"].width(), 35);
    EXPECT_FALSE(handbook["mc_st3"].visible());
    EXPECT_TRUE(handbook["mc_destroy"].visible());
}

using Growth = RunTest;

TEST_F(Growth, RisesGetDearerAboveTheOffset) {
    g.最大体力 = 500;
    g.最大腕力 = g.最大器用さ = 100;
    g.最大敏捷性 = 25;
    g.g_成長.hpup_p = g.g_成長.stup_p = 1.2;
    g.g_成長.deup_p = 1.4;
    g.g_成長.agup_p = 1.6;
    EXPECT_EQ(turn::必要exp算出(g, Stat::体力), 82);
    EXPECT_EQ(turn::必要exp算出(g, Stat::腕力), 55);
    EXPECT_EQ(turn::必要exp算出(g, Stat::器用さ), 47);
    EXPECT_EQ(turn::必要exp算出(g, Stat::敏捷性), 16);
}

TEST_F(Growth, OneCallRaisesOnceAndKeepsTheRest) {
    g.最大腕力 = 25;
    g.g_成長.stup_p = 1.2;
    EXPECT_EQ(turn::ステータスアップ(g, Stat::腕力, 11), "");
    dice.roll(81, 100);
    EXPECT_EQ(turn::ステータスアップ(g, Stat::腕力, 40), "腕力");
    EXPECT_EQ(g.最大腕力, 29);
    EXPECT_EQ(g.腕力, 29);
    // 11 + 40 = 51 points pay 12 for the rise and leave 39; the 11 alone fell one short.
    EXPECT_EQ(g.exp腕力, 39);
    EXPECT_TRUE(g.g_ステup間隔obj.st.f);
}

TEST_F(Growth, TheHeartGrowsOnlyInAGoodMood) {
    g.g_mkokoro = 104;
    g.g_kokoro = 70;
    g.感情 = Emotion::退屈;
    EXPECT_EQ(turn::ステータスアップ(g, Stat::heart, 20), "");
    g.感情 = Emotion::穏やか;
    // The 20 points given in the bored mood were kept, so adding 0 is enough now. The balance may
    // end below zero.
    EXPECT_EQ(turn::ステータスアップ(g, Stat::heart, 0), "heart");
    EXPECT_EQ(std::tuple(g.g_mkokoro, g.g_kokoro, g.exp_heart), std::tuple(108, 77, -1));
}

TEST_F(Growth, StreaksCheapenAStatAndNeglectMakesItDearer) {
    struct Case {
        RiseStreak before;
        int after;
        double factor;
    };
    g.g_成長.最高agup_p = 1.2;
    // In these cases a rise after neglect jumps from -2 to 0, and further rises stop at 6. A miss
    // takes 3 to 2, 4 to 2 and 5 to 3. The factor drops when the new count is 3 or more, and grows
    // when a miss meets a count already at -2.
    for (const Case& c : {Case{{-2, true}, 0, 1.5}, Case{{2, true}, 3, 1.48}, Case{{6, true}, 6, 1.47},
                          Case{{-2, false}, -2, 1.54}, Case{{-1, false}, -2, 1.5}, Case{{3, false}, 2, 1.5},
                          Case{{4, false}, 2, 1.5}, Case{{5, false}, 3, 1.48}}) {
        g.g_ステup間隔obj.ag = c.before;
        g.g_成長.agup_p = 1.5;
        turn::成長率更新(g);
        EXPECT_EQ(g.g_ステup間隔obj.ag.cnt, c.after) << c.before.cnt;
        EXPECT_EQ(g.g_成長.agup_p, c.factor) << c.before.cnt;
    }
}

TEST_F(Growth, AFavouriteFadesWhenSheUsesSomethingElse) {
    const auto use = [this](Slot slot, int times) {
        for (int i = 0; i < times; ++i) turn::favorite更新(g, slot);
    };
    g.道具詳細 = {{.id = 25, .耐久 = 10}};
    // The slot holds an index into 道具詳細, so 0 is the first item; an empty slot is the reset state.
    g.装備.weapon = 0;
    use(Slot::weapon, 12);
    EXPECT_EQ(turn::favorite(g).weapon, 25);

    g.装備.weapon.reset();
    use(Slot::weapon, 5);
    // Five uses without the item drop the old favourite, and ten in all make bare hands the new
    // one. An empty armour slot earns no favourite.
    EXPECT_EQ(turn::favorite(g).weapon, 0);
    use(Slot::weapon, 5);
    use(Slot::armour, 10);
    EXPECT_EQ(turn::favorite(g).weapon, turn::Favorites::bare_hands);
    EXPECT_EQ(turn::favorite(g).armour, 0);
}

}  // namespace
