/*
 * Checks the records that run alongside the things she carries and must stay in step when things
 * come or go. Equipment slots hold row numbers of the tool list, shoes and anti-lost items have
 * wear counters of their own, and food is counted by the days it has left. The tests change the
 * stock and then compare these records.
 */
#include "game/craft/tools.h"
#include "game/craft/wear_counters.h"
#include "tests/game/craft/workshop.h"

namespace {

using testing::ElementsAre;
using MadeThings = Workshop;

TEST_F(MadeThings, SlotsKeepNamingTheirPiecesWhenToolsGo) {
    const struct {
        EquipmentSlots before;
        std::set<int> removed;
        EquipmentSlots after;
    } cases[] = {
        {{4, 0}, {1, 3}, {2, 0}},
        {{4, 3}, {2, 4}, {std::nullopt, 2}},
        {{1, 0}, {0}, {0, std::nullopt}},
    };
    for (const auto& [before, removed, after] : cases) {
        g.道具詳細.clear();
        for (int n = 0; n < 5; ++n)
            g.道具詳細.push_back({.id = core::サバイバルナイフidデータ, .耐久 = 10 + n});
        g.装備 = before;
        g.武器攻撃付加 = g.防具攻撃付加 = g.防寒値 = 20;

        craft::remove_tools(g, removed);

        ASSERT_EQ(g.装備, after);
        EXPECT_EQ(g.道具詳細.size(), 5 - removed.size());
        // Durability 10 + n marks the original row, so this proves that the slot still names the
        // same piece and not just a valid row.
        EXPECT_EQ(after.weapon ? g.道具詳細[*after.weapon].耐久 : 0, after.weapon ? 10 + *before.weapon : 0);
        EXPECT_EQ(g.武器攻撃付加, after.weapon ? 20 : 0);
        EXPECT_EQ(g.防具攻撃付加 + g.防寒値, after.armour ? 40 : 0);
    }
}

TEST_F(MadeThings, TheFlimsiestAndMostUsedShoesComeFirst) {
    craft::add_wear_counter(g, 387);
    // Must come before the next pair is added, while row 0 is sure to be this one.
    g.g_shoes_arr[0].used = 3;
    craft::add_wear_counter(g, 387);
    craft::add_wear_counter(g, 386);
    EXPECT_THAT(g.g_shoes_arr,
                ElementsAre(WearCounter{386, 6, 0}, WearCounter{387, 20, 3}, WearCounter{387, 20, 0}));
}

TEST_F(MadeThings, AnAntiLostItemSpentAsAMaterialTakesItsCounterAlong) {
    auto& marker = invent("目印");
    marker.迷防 = 2;
    world::set_count(g, marker.id, 2);
    // Builds the counters from the two markers held, so it has to follow set_count; otherwise
    // at(0) would find none.
    craft::rebuild_anti_lost_counters(g);
    g.g_迷防arr.at(0).used = 7;
    craft_recipe("地図").必要素材 = {{marker.id, 1}};

    make(RecipeCategory::tool);

    // Of the two counters, the one used 7 times went with the spent marker.
    EXPECT_THAT(g.g_迷防arr, ElementsAre(WearCounter{marker.id, 10, 0}));
    EXPECT_EQ(g.g_迷防id別数obj[marker.id], 1);
    EXPECT_EQ(world::count_of(g, marker.id), 1);
}

TEST_F(MadeThings, OnlyFoodThatNormallyKeepsCountsAsAboutToSpoil) {
    const auto& keeps = invent_food("芋");
    auto& fleeting = invent_food("刺身");
    fleeting.kigen = 2;
    g.食べ物詳細 = {{keeps.id, 2}, {keeps.id, 3}, {fleeting.id, 1}};
    // Only the row with 2 days counts for the first food. The second, which never keeps longer
    // than 2, gets an entry all the same, at 0.
    EXPECT_EQ(craft::期限切れ数取得(g), (std::map<ItemId, int>{{keeps.id, 1}, {fleeting.id, 0}}));
}

}  // namespace
