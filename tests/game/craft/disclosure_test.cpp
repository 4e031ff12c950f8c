/*
 * Follows recipes from the lists where they wait to the moment they are disclosed. Ordinary
 * recipes wait for skill, and リスト開示判定 picks from them after something was made. Special recipes
 * first wait for events: each check strikes off conditions, and a recipe with none left moves to
 * the ordinary list, where skill decides as usual. The tests fill both sets of lists through
 * references into g and read the marks, hints and message lines that follow.
 */
#include "game/craft/disclosure.h"

#include "game/craft/special_recipes.h"
#include "tests/game/craft/workshop.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Insights : public Workshop {
protected:
    // Each recipe is named after the skill that it needs.
    WaitingRecipes::List needing(const std::vector<int>& skills) {
        WaitingRecipes::List list;
        for (const int skill : skills) list.push_back({.id = invent(base::cat(skill)).id, .skill = skill});
        return list;
    }

    // The line of the insight that a rise to 40 brings while she makes a tool.
    std::string think() {
        core::begin_action(g);
        g.器用さ = 40;
        // The recipe just made is a tool, which decides the category with the longer reach.
        g.g_object.base_id = craft_recipe("縄").id;
        craft::リスト開示判定(g, RecipeKind::craft);
        return base::join(lines_of(g.g_object.開示mes), "");
    }

    // Being references, these change the lists in g that the judgment reads; a copy would leave it
    // with nothing to find.
    WaitingRecipes::Crafts& waiting = g.g_開示待ちアイテムobj.製作;
    WaitingRecipes::Crafts& special = g.g_開示待ちアイテムobj.特殊;
};

TEST_F(Insights, ReachFurtherInTheCategoryJustMade) {
    const struct {
        std::vector<int> tools, equipment, facilities;
        std::string line;
    } cases[] = {
        {{15, 35, 38}, {}, {}, "『15』、『35』のレシピをひらめいた！"},
        {{25, 30}, {}, {}, "『25』のレシピをひらめいた！"},
        {{60}, {1}, {2}, "『60』のレシピをひらめいた！"},
        {{61}, {1}, {50}, "『50』のレシピをひらめいた！"},
        {{61}, {1, 2}, {51}, "『1』のレシピをひらめいた！"},
        {{61}, {51}, {}, ""},
    };
    for (const auto& c : cases) {
        waiting = {needing(c.tools), needing(c.equipment), needing(c.facilities)};
        EXPECT_EQ(think(), c.line);
    }
}

TEST_F(Insights, ARecipeLeavesEveryListAndReplacesTheOldMarks) {
    // needing() runs once, so both lists hold the same id. Two calls would invent two recipes, and
    // the removal from the other list would go untested.
    waiting.道具 = waiting.装備 = needing({30});
    const ItemId recipe = waiting.道具[0].id;
    // An old mark in a category that gains nothing now; it must go as well when the new marks are
    // set.
    g.g_開示new表示obj.料理.焼き = {1};

    think();

    EXPECT_TRUE(g.g_開示アイテムobj.製作.contains(recipe));
    EXPECT_THAT(waiting.装備, IsEmpty());
    EXPECT_THAT(g.g_開示new表示obj.製作.道具, ElementsAre(recipe));
    EXPECT_THAT(g.g_開示new表示obj.製作.装備, ElementsAre(recipe));
    EXPECT_THAT(g.g_開示new表示obj.料理.焼き, IsEmpty());
    EXPECT_EQ(g.g_開示new表示obj.表示期間, 2);
    EXPECT_THAT(g.g_cmdopen待ち_arr[0], testing::Contains(SparkleTarget{"mc_cmdbtn1", "btn_5"}));
}

TEST_F(Insights, TheHintOnSpecialRecipesWaitsForTheHintOnCategories) {
    const struct {
        int day;
        bool first_given, category_hint, special_hint;
    } cases[] = {
        {4, false, false, false}, {12, false, true, false}, {9, true, false, false}, {10, true, false, true}};
    for (const auto& c : cases) {
        g.日数 = c.day;
        g.g_cmdopenチェック_obj.開示_同種 = c.first_given;
        // Filled afresh for each case, because think() takes the recipe out of the waiting list.
        g.m_開示待ちアイテムobj.特殊.道具 = waiting.道具 = needing({30});
        think();
        EXPECT_EQ(g.g_object.開示_同種, c.category_hint) << c.day;
        EXPECT_EQ(g.g_object.開示_特殊, c.special_hint) << c.day;
    }
}

TEST_F(Insights, ASpecialRecipeWaitsForEveryConditionOneACall) {
    const ItemId shell = invent("貝").id;
    world::set_count(g, shell, 3);
    waiting.設備 = needing({10, 50});
    // The field f counts the conditions still open: cond6 holds two and the other seven one each,
    // which makes 9.
    special.設備 = {{.id = invent("貝の家").id,
                     .skill = 30,
                     .f = 9,
                     .cond1 = 25,
                     .cond2 = {7},
                     .cond3 = {{3, Terrain::forest}},
                     .cond4 = 3,
                     .cond5 = 2,
                     .cond6 = {{shell, 1}, {shell, 3}},
                     .cond7 = 1,
                     .cond8 = {{shell, 2}}}};
    const auto check_all = [&](Terrain explored) {
        craft::開示チェック_りびーる(g);
        craft::特殊開示チェック_製作時(g);
        craft::特殊開示チェック_探索lv実績(g, 3, explored);
        craft::開示チェック_襲撃経験(g);
        craft::開示チェック_腐れ(g);
        craft::開示チェック_取得(g);
        craft::開示チェック_ratdmg(g);
        craft::開示チェック_取得_睡眠時(g);
    };

    g.g_りびーるp = 24;
    g.g_襲撃受け回数 = 2;
    check_all(Terrain::beach);
    // Three shells satisfy both entries of cond6, but a call strikes off only one, and cond8 goes
    // with the check on waking: 9 - 2 = 7. The other values are still just short, such as 24 of
    // 25.
    EXPECT_EQ(special.設備.at(0).f, 7) << "one of the two holdings, and the one tested on waking";

    g.g_りびーるp = 25;
    g.g_object.base_id = 7;
    g.g_襲撃受け回数 = 3;
    g.g_腐らせ回数 = 2;
    g.g_rat_dmg_obj.num = 1;
    check_all(Terrain::forest);
    EXPECT_THAT(special.設備, IsEmpty());
    // The freed recipe is put between 10 and 50, so the list stays in order of skill, and it is
    // not disclosed yet.
    EXPECT_EQ(waiting.設備.at(1).skill, 30);
    EXPECT_THAT(g.g_開示アイテムobj.製作, IsEmpty());
}

TEST_F(Insights, OnlySomeConditionsFreeAToolAsEquipmentToo) {
    auto& axe = invent("斧");
    axe.装備 = EquipSlot::weapon;
    // Both counts are met from the start, so the two halves differ only in which condition was the
    // last one open.
    g.g_腐らせ回数 = g.g_襲撃受け回数 = 1;

    special.道具 = {{.id = axe.id, .f = 1, .cond5 = 1}};
    craft::開示チェック_腐れ(g);
    EXPECT_THAT(waiting.装備, IsEmpty());

    special.道具 = {{.id = axe.id, .f = 1, .cond4 = 1}};
    craft::開示チェック_襲撃経験(g);
    EXPECT_EQ(waiting.装備.size(), 1);
}

}  // namespace
