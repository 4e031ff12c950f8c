/*
 * Checks small rules that stand apart from each other: digestion, the cost of a bath, pictures for
 * hits, signs in the sky, wear of an umbrella, names of equipment and the scenery. Each test sets
 * the few fields of g that its rule reads, calls the rule directly and compares g, the returned
 * text or the screen. Where a rule changes g, later calls in the same test rely on that change, so
 * their order matters.
 */
#include "game/core/game_time.h"
#include "game/world/inventory.h"
#include "game/world/scenery.h"
#include "game/world/sky.h"
#include "game/world/stamina.h"
#include "tests/game/world/island_fixture.h"

namespace {

TEST_F(IslandTest, DigestionTestsItsBudgetBeforeEachEntry) {
    struct Case {
        std::vector<DigestionEntry> queue;
        int minutes, digested;
        std::size_t left;
    };
    // The first two cases hold the same entries in opposite order: with 10 in front both stay and
    // 20 is digested, with 50 in front one goes and 30 is digested. An entry below zero leaves the
    // queue without touching 便意.
    for (const Case& c :
         {Case{{{10, 0}, {50, 0}}, 60, 20, 2}, Case{{{50, 0}, {10, 0}}, 60, 30, 1},
          Case{{{90, 120}}, 240, 40, 1}, Case{{{90, 120}}, 480, 0, 0}, Case{{{-5, 0}}, 60, 0, 0}}) {
        g.便意 = 100;
        g.g_腹中arr = c.queue;
        world::腹中チェック_time(g, c.minutes);
        EXPECT_EQ(100 - g.便意, c.digested);
        EXPECT_EQ(g.g_腹中arr.size(), c.left);
    }
}

TEST_F(IslandTest, EffortBurnsTheOldestFoodFirst) {
    g.g_腹中arr = {{3, 0}, {4, 0}, {9, 0}};
    // The 5 takes all 3 of the first entry and 2 of the second's 4, leaving 2 there and the 9
    // untouched.
    world::腹中チェック_val(g, 5);
    ASSERT_EQ(g.g_腹中arr.size(), 2u);
    EXPECT_EQ(g.g_腹中arr[0].val, 2);
}

TEST_F(IslandTest, ABathThatWouldExhaustHerIsRefusedAndCostsNothing) {
    g.体力 = 5;
    g.渇き = 50;
    // A cost of 5 would leave 0 stamina and is refused, while 4 leaves 1 and is allowed. That 渇き
    // ends at 40 and not 30 shows that the refused call took nothing.
    EXPECT_FALSE(world::行動可能チェック_入浴(g, 5, 10, 0));
    EXPECT_THAT(read_messages(), HasSubstr("体を洗う体力が残っていません。"));
    EXPECT_TRUE(world::行動可能チェック_入浴(g, 4, 10, 0));
    EXPECT_EQ(g.体力, 1);
    EXPECT_EQ(g.渇き, 40);
}

TEST_F(IslandTest, AHitIsJudgedByItsSizeOrByTheMarkThatItCrosses) {
    struct Case {
        int day, stamina, damage, roll;
        const char* picture;
    };
    g.最大体力 = 100;
    dice.always = highest;
    // Hits of 70 and 30 show their pictures on a roll of 20, and one of 50 shows none on 21. A hit
    // of only 1 succeeds even on 80 when it takes her from 31 to 30 or from 71 to 70. On day 2 not
    // even a roll of 1 shows anything.
    for (const Case c : {Case{3, 100, 70, 20, "l3"}, Case{3, 100, 50, 21, ""}, Case{3, 100, 30, 20, "s4"},
                         Case{3, 31, 1, 80, "l3"}, Case{3, 71, 1, 80, "s4"}, Case{2, 100, 70, 1, ""}}) {
        g.日数 = c.day;
        g.体力 = c.stamina;
        dice.roll(c.roll, 100);
        EXPECT_EQ(world::中破表示判定(g, c.damage, 0).value_or(""), c.picture)
            << c.stamina << " " << c.damage;
    }
}

TEST_F(IslandTest, SkySignsFitTheWeatherAndNeedOpenSky) {
    g.g_仮の天候 = Weather::rain;
    EXPECT_THAT(world::kbid条件チェック(g), ElementsAre(2, 9, 3, 4));
    EXPECT_THAT(lines_of(world::kbチェック_製作時(g, FacilityKind::たき火)),
                ElementsAre("煙が横にたなびいている。"));

    // The sign is due a minute from now, so the first call stays silent; adding a minute makes now
    // equal to .t, which is enough.
    g.g_kb_obj = {.f = true, .id = 2, .t = core::now_minutes(g) + 1};
    EXPECT_TRUE(world::kbチェック(g).empty());
    ++g.分;
    EXPECT_THAT(lines_of(world::kbチェック(g)), ElementsAre("太陽に暈がかかっている。"));

    // In the forest a due sign isn't kept for later: it is dropped without a line.
    g.g_kb_obj.f = true;
    g.今の地形 = Terrain::forest;
    EXPECT_TRUE(world::kbチェック(g).empty());
    EXPECT_FALSE(g.g_kb_obj.f);
}

TEST_F(IslandTest, ARainbowIsSeenOnceAndOnlyAfterItsMinute) {
    g.g_虹時間 = core::now_minutes(g);
    // At the rainbow's own minute it isn't visible yet. Once seen it is used up, so the same call
    // a moment later returns nothing.
    EXPECT_TRUE(world::虹発見判定(g, 20).empty());
    g.分 += 20;
    EXPECT_FALSE(world::虹発見判定(g, 20).empty());
    EXPECT_TRUE(world::虹発見判定(g, 20).empty());
}

TEST_F(IslandTest, ABrokenUmbrellaLeavesHerArmourOn) {
    const ItemId umbrella = invent("かさ", [](auto& item) { item.雨防御効果 = 1; });
    g.道具詳細 = {{.id = umbrella, .耐久 = 1, .exp_num = 9}, {.id = invent("ふく"), .耐久 = 5}};
    g.装備 = {.weapon = 0, .armour = 1};
    g.天候 = Weather::rain;
    EXPECT_TRUE(world::ch_umb(g).empty());
    EXPECT_THAT(lines_of(world::ch_umb(g)), ElementsAre("かさが壊れました。"));
    // Equipment slots are indexes into 道具詳細. When the umbrella at 0 goes, the clothes move from 1
    // to 0 and the armour slot has to follow, or it would point past the end.
    EXPECT_EQ(g.装備, (EquipmentSlots{.armour = 0}));
}

TEST_F(IslandTest, AnEquippedNameBearsMarksOnlyForTheEnhancementsThatThereAre) {
    const ItemId spear = invent("やり");
    g.装備 = {.weapon = 0};
    // Marks go by exact values and not by ranges: 0.3 lies between 0.25 and 0.5 and still bears
    // none.
    for (const auto& [enhancement, name] : {std::pair{0.0, "やり"},
                                            {0.25, "やり+"},
                                            {0.5, "やり++"},
                                            {1.0, "やり+++"},
                                            {0.3, "やり"},
                                            {0.75, "やり"},
                                            {2.0, "やり"}}) {
        g.道具詳細 = {{.id = spear, .耐久 = 5, .強化量 = enhancement}};
        EXPECT_EQ(world::装備名取得(g, Slot::weapon), name) << enhancement;
    }
    EXPECT_EQ(world::装備名取得(g, Slot::armour), "");
}

TEST_F(IslandTest, WithoutThePictureOptionRuinsLookLikeForest) {
    world::背景表示(g, Terrain::ruins);
    EXPECT_TRUE(on_screen("win_main.mc_bkg.mc5"));
    g.g_gameinfo.cg_on = false;
    g.g_cg_vis = 0;
    world::背景表示(g, Terrain::ruins);
    EXPECT_TRUE(on_screen("win_main.mc_bkg.mc2"));
    // The first call left mc5 showing, so the second has to hide it as well as show mc2.
    EXPECT_FALSE(on_screen("win_main.mc_bkg.mc5"));
}

}  // namespace
