/*
 * Checks what a recipe would need and use up before anything is made: whether it can be made at
 * all, how many at once, and which pieces would be spent. The tests change stock, terrain and
 * weather directly in g, so the helpers call take_stock() before they ask, and an answer never
 * rests on an older tally. The yes-or-no check tests each row by itself, while assess() works out
 * one joint plan for a given quantity.
 */
#include "game/craft/assessment.h"

#include "game/world/facilities.h"
#include "tests/game/craft/workshop.h"

namespace {

using testing::ElementsAre;
using Material = ConsumptionPlan::Material;
using Wear = ConsumptionPlan::Wear;
using enum WaterQuality;

class Assessing : public Workshop {
protected:
    bool feasible(const ItemMasterRecord& recipe) {
        take_stock();
        return craft::可否判定(g, recipe, Feasibility::untested) == Feasibility::feasible;
    }

    int most(const ItemMasterRecord& recipe) {
        take_stock();
        // Passes on a verdict of feasible instead of having it tested, so the result has meaning
        // only for a recipe that can be made once.
        return craft::可否判定_multi(g, recipe, Feasibility::feasible);
    }

    ConsumptionPlan plan(const ItemMasterRecord& recipe, int quantity = 1) {
        take_stock();
        // Drops the met flag: a plan from here does not tell whether the needs are covered.
        return craft::assess(g, recipe, quantity).plan;
    }

    void find(SpecialTerrain kind) {
        auto& sources = g.g_水源地点[world::here_id(g)];
        // The pointer list holds positions in the sources of this cell, so the size must be read
        // before the push; for the first source it is 0.
        g.g_特殊地形pointer_arr.push_back(static_cast<int>(sources.size()));
        sources.push_back({.特殊地形id = kind, .量 = 100, .発見有無 = true});
    }
};

TEST_F(Assessing, StaminaMustExceedTheCostButSkillNeedOnlyMatch) {
    auto& recipe = craft_recipe("縄");
    recipe.cost.stamina = 12;
    recipe.必要器用さ = 20;
    // At a cost of 12, four pieces need 48, and 48 does not exceed that, so 3 is the most; 50
    // does. Stamina of 500 would pay for 41, but a batch ends at 10.
    for (const auto& [stamina, quantity] : {std::pair{13, 1}, {48, 3}, {50, 4}, {500, 10}}) {
        g.体力 = stamina;
        EXPECT_TRUE(feasible(recipe));
        EXPECT_EQ(most(recipe), quantity);
    }
    g.体力 = 12;
    EXPECT_FALSE(feasible(recipe));
    g.体力 = 100;
    g.器用さ = 19;
    EXPECT_FALSE(feasible(recipe));
}

TEST_F(Assessing, TheStalestFoodAndThePlainestMostWornToolsGoFirst) {
    const ItemId fish = invent_food("魚").id;
    const ItemId knife = invent("小刀", 30).id;
    g.食べ物詳細 = {{fish, 3}, {fish, 5}, {fish, 1}};
    g.道具詳細 = {{knife, 2, 0.5}, {knife, 8}, {knife, 5}};
    auto& recipe = grilled_dish("焼き魚");
    recipe.必要素材 = {{fish, 2}};
    recipe.消費道具 = all_of({{knife, 5}});

    // The last number is the row in 食べ物詳細: row 2 with one day left goes first, then row 0 with
    // three.
    EXPECT_THAT(plan(recipe).素材, ElementsAre(Material{fish, 0, 2}, Material{fish, 0, 0}));
    EXPECT_THAT(plan(recipe).道具耐久, ElementsAre(Wear{knife, 2, true}));
    // 14 is 5 from row 2, 8 from row 1 and 1 from row 0. Row 0 has the least durability but
    // carries 0.5 in its third field, so the plain knives go before it.
    recipe.消費道具 = all_of({{knife, 14}});
    EXPECT_THAT(plan(recipe).道具耐久,
                ElementsAre(Wear{knife, 2, true}, Wear{knife, 1, true}, Wear{knife, 0, false, 1}));
}

TEST_F(Assessing, AlternativesAreChosenAnewForEachQuantityAndNeverAddedUp) {
    const ItemId axe = invent("斧", 30).id;
    const ItemId saw = invent("のこぎり", 30).id;
    const ItemId awl = invent("錐", 30).id;
    g.道具詳細 = {{axe, 6}, {saw, 11}};
    auto& recipe = craft_recipe("板");
    recipe.消費道具 = any_of({{axe, 5}, {saw, 5}});

    EXPECT_THAT(plan(recipe, 1).道具耐久, ElementsAre(Wear{axe, 0, false, 5}));
    EXPECT_THAT(plan(recipe, 2).道具耐久, ElementsAre(Wear{saw, 1, false, 10}));
    // Three would need 15. Axe and saw together have 6 + 11 = 17, yet neither reaches 15 alone, so
    // 2 is the most.
    EXPECT_EQ(most(recipe), 2);

    // A new group is a further demand, not another choice: the missing awl blocks the recipe
    // although the saw would do for the first group.
    recipe.消費道具.groups.push_back({.needs = {{awl, 1}}});
    EXPECT_FALSE(feasible(recipe));
}

TEST_F(Assessing, AThingNamedTwiceIsSpentOnlyOnce) {
    const ItemId knife = invent("小刀", 30).id;
    auto& recipe = craft_recipe("槍");
    recipe.必要素材 = {{knife, 1}};
    recipe.消費道具 = all_of({{knife, 4}});

    g.道具詳細 = {{knife, 10}};
    EXPECT_TRUE(feasible(recipe)) << "the list tests each row by itself";
    EXPECT_FALSE(craft::assess(g, recipe, 1).met);

    g.道具詳細 = {{knife, 10}, {knife, 9}};
    EXPECT_THAT(plan(recipe).素材, ElementsAre(Material{knife, 0, 1}));
    EXPECT_THAT(plan(recipe).道具耐久, ElementsAre(Wear{knife, 0, false, 4}));
    // The more worn knife is the material and the other takes the wear. A second piece would use
    // both as material and leave none to work with.
    EXPECT_EQ(most(recipe), 1);
}

TEST_F(Assessing, AContainerIsNoMaterial) {
    carry_water(clean, 10);
    auto& recipe = craft_recipe("浮き");
    recipe.必要素材 = {{core::ペットボトルid, 1}};
    EXPECT_FALSE(feasible(recipe));
}

TEST_F(Assessing, CarriedWaterCountsOnlyInTheQualitiesNamed) {
    auto& recipe = grilled_dish("汁");
    recipe.必要水 = WaterRequirement{.量 = 2, .水質 = {muddy, clear}};
    carry_water(clean, 50);
    carry_water(muddy, 1);
    EXPECT_FALSE(feasible(recipe));
    carry_water(clear, 6);
    // Clean water is not named and so does not count, however much there is. Muddy 1 and clear 6
    // make 7, enough for three portions of 2.
    EXPECT_EQ(most(recipe), 3);
    EXPECT_EQ(plan(recipe, 3).水->量, 6);

    g.天候 = Weather::rain;
    // Rain lifts the limit on water, and the plan then pours none. Ten portions would cost all 100
    // stamina, which must be exceeded, so 9 remain.
    EXPECT_EQ(most(recipe), 9) << "only her stamina limits it now";
    EXPECT_FALSE(plan(recipe, 3).水);
}

TEST_F(Assessing, TheCellOffersTheBestOfItsWaters) {
    const auto unlimited = [&] {
        take_stock();
        return g.g_object.無限水質id;
    };
    // The sources add up and are found from poor to good, so each step has to beat all those
    // before it.
    find(SpecialTerrain::geyser);
    EXPECT_EQ(unlimited(), none);
    find(SpecialTerrain::lake);
    EXPECT_EQ(unlimited(), muddy);
    g.今の地形 = Terrain::beach;
    EXPECT_EQ(unlimited(), rain);
    find(SpecialTerrain::spring);
    EXPECT_EQ(unlimited(), clear);

    auto& still = invent("蒸留器", 9);
    still.設備 = true;
    still.採水設備 = 3;
    world::place_facility(g, still.id);
    world::使用設備チェック(g);
    EXPECT_EQ(unlimited(), clean);
}

TEST_F(Assessing, ConditionsSeeOnlyFoundSourcesAndDisastersThatHaveBegun) {
    auto& at_a_spring = craft_recipe("水車");
    at_a_spring.地形条件 = ConditionList{.only = true, .ids = {4, 6}};
    // Not marked as found, so it must not count yet; find() adds a second spring that is.
    g.g_水源地点[world::here_id(g)].push_back({.特殊地形id = SpecialTerrain::spring});
    EXPECT_FALSE(feasible(at_a_spring));
    find(SpecialTerrain::spring);
    EXPECT_TRUE(feasible(at_a_spring));

    auto& kite = craft_recipe("凧");
    g.災害 = Disaster::storm;
    for (const bool scheduled : {true, false}) {
        for (const bool only : {true, false}) {
            g.災害発生待ちフラグ = scheduled;
            kite.災害条件 = ConditionList{.only = only, .ids = {3}};
            // A storm that is only scheduled counts as no storm: a recipe for storms alone is
            // refused and one barred by storms is allowed. Once it has begun, both answers turn
            // round.
            EXPECT_EQ(feasible(kite), only != scheduled);
        }
    }
}

TEST_F(Assessing, SkillShortensTheWorkDownToHalf) {
    const auto& recipe = craft_recipe("縄");
    // The time falls as needed skill over skill, here with 15 needed: 45 × 15 / 20 = 33.75 gives
    // 34. At 30 it is half, 22.5, shown as 23, and more skill no longer helps.
    for (const auto& [dexterity, minutes] :
         {std::pair{0, 45}, {15, 45}, {20, 34}, {25, 27}, {30, 23}, {99, 23}}) {
        g.器用さ = dexterity;
        EXPECT_EQ(craft::推定所要時間算出(g, recipe, RecipeKind::craft), minutes) << dexterity;
    }
}

}  // namespace
