/*
 * Makes things from start to finish and checks all that one making touches: materials, tools,
 * water, clock, stamina, experience, practice and disasters. A test sets up stock and a recipe,
 * calls make() for a category, and then reads either the state in g or the messages. script()
 * gives the raw lines, in which those with a leading asterisk are commands, so the order of events
 * can be checked; read_messages() gives what the player reads.
 */
#include "game/core/game_time.h"
#include "game/craft/practice.h"
#include "game/world/facilities.h"
#include "tests/game/craft/workshop.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum RecipeCategory;

class Making : public Workshop {
protected:
    // Leaves out the day, so it holds only for work that starts at 12:00 and ends before midnight.
    int minutes_since_noon() const { return (g.時間 - 12) * 60 + g.分; }
    std::vector<std::string> script() const { return lines_of(g.g_表示mes); }
};

TEST_F(Making, ABatchSpendsItsPlanAndItsTime) {
    const ItemId wood = invent("木").id;
    const ItemId berry = invent_food("実").id;
    auto& knife = invent("小刀", 30);
    knife.knife = true;
    knife.必要器用さ = 7;
    world::set_count(g, wood, 7);
    // Listed out of order on purpose: three berries are needed, and those with 1, 2 and 3 days
    // must go, leaving the one with 9.
    for (const int days : {1, 9, 2, 3}) world::add_food(g, berry, days);
    g.道具詳細 = {{knife.id, 4}, {knife.id, 20}};
    g.装備.weapon = 1;
    auto& recipe = craft_recipe("桶");
    recipe.必要素材 = {{wood, 2}, {berry, 1}};
    recipe.消費道具 = all_of({{knife.id, 2}});
    recipe.exp.dexterity = 5;
    g.製作ボーナス[recipe.id] = 1;

    make(tool, 3);

    EXPECT_EQ(world::count_of(g, wood), 1);
    EXPECT_THAT(g.食べ物詳細, ElementsAre(FoodInstance{berry, 9}));
    EXPECT_EQ(g.g_総カロリー, 10);
    const ToolInstance made{recipe.id, 30};
    // Three pieces wear the knives by 6: the first loses its 4 and goes, the second drops from 20
    // to 18. The weapon slot holds a row number, so it has to follow that knife from row 1 to row
    // 0.
    EXPECT_THAT(g.道具詳細, ElementsAre(ToolInstance{knife.id, 18}, made, made, made));
    EXPECT_EQ(g.装備.weapon, 0);
    EXPECT_EQ(g.g_称号関連obj.ナイフ使用pt, 14);
    // One piece takes 34 minutes at skill 20, so three take 102.
    EXPECT_EQ(minutes_since_noon(), 102);
    EXPECT_LE(g.体力, 70);
    EXPECT_EQ(g.exp器用さ, 5 + 10);
    // Rises by one for the batch, not by one for each of the three pieces.
    EXPECT_EQ(g.製作ボーナス[recipe.id], 2);

    EXPECT_THAT(read_messages(), HasSubstr("がんばって桶を3個作った。"));
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_1"));
}

TEST_F(Making, WaterIsPouredFromThePoorestThatIsGoodEnough) {
    using enum WaterQuality;
    carry_water(clean, 40);
    carry_water(clear, 30);
    carry_water(rain, 10.1);
    carry_water(muddy, 50);
    // Rain is the poorest quality named, so the muddy water is spared. All 10.1 of rain goes, then
    // 20 - 10.1 = 9.9 of the clear water, which leaves 20.1, and the best is not touched. The
    // containers end up ordered from poor to good, with the emptied one in the place of the rain
    // water.
    grilled_dish("汁").必要水 = WaterRequirement{.量 = 20, .水質 = {rain, clean}};

    make(grilled);

    std::vector<std::pair<WaterQuality, double>> left;
    for (const WaterContainer& container : g.水入れ容器) left.emplace_back(container.水質, container.量);
    EXPECT_THAT(left, ElementsAre(std::pair(muddy, 50), std::pair(none, 0), std::pair(clear, 20.1),
                                  std::pair(clean, 40)));
}

TEST_F(Making, ConfusionAndExhaustionSpendNothing) {
    const ItemId wood = invent("木").id;
    world::set_count(g, wood, 1);
    auto& recipe = craft_recipe("桶");
    recipe.必要素材 = {{wood, 1}};

    // 11 would cover the cost of 10 taken alone, but not with the 5 that poison takes on top. The
    // refusal must come before anything is deducted.
    g.体力 = 11;
    g.毒による体力消費量 = 5;
    make(tool);
    EXPECT_THAT(read_messages(), HasSubstr("製作する体力が残っていません。"));
    EXPECT_EQ(g.体力, 11);

    g.体力 = 100;
    g.感情 = Emotion::錯乱;
    dice.roll(40, 100);
    make(tool);
    EXPECT_THAT(read_messages(), HasSubstr("混乱してうまく作れなかった。"));

    // Checked after both failures, so neither of them may use the wood, count as practice or leave
    // a product.
    EXPECT_EQ(world::count_of(g, wood), 1);
    EXPECT_EQ(g.製作ボーナス[recipe.id], 0);
    EXPECT_THAT(g.道具詳細, IsEmpty());
}

TEST_F(Making, OnlyTheFirstWeaponOfABatchIsEnhancedOrAVariant) {
    auto& recipe = craft_recipe("槍", equipment);
    const ItemId rare = invent("名槍", 50).id;
    // The chances add up: 5 covers rolls 1 to 5 and 3 covers rolls 6 to 8, so a roll of 8 is the
    // last one that still gives the second variant.
    recipe.変性p = {5, 3};
    recipe.変性id = {invent("別の槍", 50).id, rare};
    recipe.exp.dexterity = 10;
    g.製作ボーナス[recipe.id] = 1;
    g.g_製作熟練度[recipe.id] = 10;
    dice.always = 0.075;  // every percentage roll is 8

    make(equipment, 2);

    EXPECT_THAT(g.道具詳細, ElementsAre(ToolInstance{rare, 50, 0.5}, ToolInstance{recipe.id, 30, 0}));
    EXPECT_THAT(read_messages(), testing::AllOf(HasSubstr("「うまく作れたかも！」"),
                                                HasSubstr("なんと名槍が出来上がった！！")));
    // The good result uses up the practice gathered, so the count starts again from 0.
    EXPECT_EQ(g.g_製作熟練度[recipe.id], 0);
    EXPECT_EQ(g.exp器用さ, 22 + 10);
}

TEST_F(Making, PracticeCountsDoubleWhenEasyAndFadesDaily) {
    g.感情 = Emotion::集中;
    g.g_感情強度obj.集中 = 14;
    g.g_object.makecook_num = 2;
    const auto comes = [&](RecipeKind kind, int roll) {
        // Set again before each roll, as a bonus that comes would empty the count and spoil the
        // next comparison.
        g.g_製作熟練度[1] = g.g_料理熟練度[1] = 28;
        dice.roll(roll, 100);
        return craft::roll_practice_bonus(g, kind, 1, true);
    };
    EXPECT_TRUE(comes(RecipeKind::craft, 65));
    EXPECT_FALSE(comes(RecipeKind::craft, 66));
    EXPECT_TRUE(comes(RecipeKind::dish, 67));
    EXPECT_FALSE(comes(RecipeKind::dish, 68));

    // A count that fades to nothing keeps its entry, at 0.
    g.g_製作熟練度 = g.g_料理熟練度 = {{1, 1}, {2, 5}, {3, 0}};
    craft::製作熟練度減少(g);
    craft::料理熟練度減少(g);
    EXPECT_EQ(g.g_製作熟練度, (RecipePractice{{1, 0}, {2, 4}, {3, 0}}));
    EXPECT_EQ(g.g_料理熟練度, g.g_製作熟練度);
}

TEST_F(Making, AUsedUpFireLeavesCharcoalAndTheNewFacilityIsTakenIntoUse) {
    facilities_here() = {{core::m_たき火id, 3}};
    // Takes the fire into use first, so that the id of 0 further down shows it being given up.
    world::使用設備チェック(g);
    auto& recipe = craft_recipe("寝床", facility);
    recipe.ベッド = 1;
    // Asks for just the durability the fire has left, so it is used up and removed.
    recipe.消費設備 = all_of({{core::m_たき火id, 3}});

    make(facility);

    EXPECT_THAT(facilities_here(), ElementsAre(PlacedFacility{recipe.id, 30}));
    EXPECT_EQ(g.g_使用設備obj.たき火.id, 0);
    EXPECT_EQ(g.g_使用設備obj.ベッド.id, recipe.id);
    EXPECT_EQ(world::count_of(g, core::m_木炭id), 6);
    // Fixes the whole order: the new facility is reported before the broken fire, and the pages
    // for illness and disasters come after both.
    EXPECT_THAT(script(), ElementsAre("*%p製作", HasSubstr("寝床を現在地に設置しました。"), "*fe_製作",
                                      HasSubstr("壊れたたき火系設備から、"), "*&d治った病気",
                                      "*&d発生した病気", "*&d終了災害", "*&d発生災害", "*co製作"));
}

TEST_F(Making, AWardCallsOffAScheduledDisasterWhole) {
    auto& recipe = craft_recipe("祠", facility);
    recipe.災害制御 = 1;
    recipe.災害影響obj.効果値1 = -10;
    g.変動災害発生率 = 15;
    g.災害 = Disaster::earthquake;
    g.災害発生待ちフラグ = true;
    // Both times are set so that calling off has something to clear; the disaster is still pending
    // and has not struck.
    g.災害発生時間 = g.津波到達時間 = core::日時分算出(g, 300);

    make(facility);

    // The effect of -10 is added to the rate: 15 - 10 = 5.
    EXPECT_EQ(g.変動災害発生率, 5);
    EXPECT_EQ(g.災害, Disaster::none);
    EXPECT_FALSE(g.災害発生待ちフラグ);
    EXPECT_FALSE(g.津波到達時間);
}

TEST_F(Making, NoDisasterPageCanTakeTheEndingOfTheSandOfTime) {
    auto& recipe = craft_recipe("砂");
    recipe.別製作料理id = core::時の砂idデータ;
    recipe.別製作料理数単位 = 1;

    make(tool);

    EXPECT_THAT(script(), Contains("*e0時の砂"));
    // The facility test above expects these two lines at the end of an ordinary making; here the
    // ending must stand without them.
    EXPECT_THAT(script(), Not(Contains("*&d終了災害")));
    EXPECT_THAT(script(), Not(Contains("*&d発生災害")));
}

TEST_F(Making, DishesThatTurnOutWellKeepTwiceAsLong) {
    auto& recipe = grilled_dish("大きな焼き魚");
    recipe.別製作料理id = invent_food("焼き魚").id;
    recipe.別製作料理数単位 = 2;
    recipe.exp = {.dexterity = 4, .cooking = 6};
    dice.always = 0;

    make(grilled, 2);

    // Two portions of 2 give four dishes, and they are the other dish, not the one named by the
    // recipe. Food keeps 3 days by default, so 6 is the doubled time.
    EXPECT_EQ(g.食べ物詳細, std::vector(4, FoodInstance{recipe.別製作料理id, 6}));
    EXPECT_EQ(g.g_総カロリー, 40);
    EXPECT_EQ(g.exp料理の腕, 18 + 6);
    EXPECT_EQ(g.exp器用さ, 8);
    EXPECT_EQ(minutes_since_noon(), 46);
    EXPECT_THAT(script(), testing::IsSupersetOf(
                              {"がんばって焼き魚を4品作った。", "*料理上手", "「上手にできたかも！」"}));
}

TEST_F(Making, ARiseInCookingBringsAnInsightButNoCraftRecipe) {
    grilled_dish("焼き魚").exp = {.dexterity = 5000, .cooking = 5000};
    const ItemId dish = invent_food("串焼き").id;
    g.g_開示待ちアイテムobj.料理.焼き = {{.id = dish, .skill = 25}};
    // Waits with no skill given, so what holds it back is that a dish was made and not a craft.
    g.g_開示待ちアイテムobj.製作.道具 = {{.id = invent("桶").id}};
    g.g_成長.deup_p = g.g_成長.coup_p = 1;

    make(grilled);

    EXPECT_THAT(
        read_messages(),
        testing::ContainsRegex("器用さと、料理の腕が上がったかも！！.*『串焼き』のレシピをひらめいた！"));
    EXPECT_TRUE(g.g_開示アイテムobj.料理.contains(dish));
    EXPECT_THAT(g.g_開示アイテムobj.製作, IsEmpty());
}

TEST_F(Making, MidnightAgesNewDishesButSparesNewFacilities) {
    craft_recipe("棚", facility);
    grilled_dish("焼き魚");
    for (const RecipeCategory category : {grilled, facility}) {
        g.時間 = 23;
        // Ten minutes before midnight, which is less than either piece of work takes.
        g.分 = 50;
        make(category);
        if (category == grilled) {
            // Checked inside the loop, because the second making passes midnight again and would
            // age the dish further.
            EXPECT_EQ(g.食べ物詳細.at(0).days_left, 2);
        }
        read_messages();
    }
    EXPECT_EQ(facilities_here().back().耐久, 30);
}

}  // namespace
