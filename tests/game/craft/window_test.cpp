/*
 * Works the crafting lists and the recipe window through taps, as a player would, and compares the
 * texts shown. open_list() brings up the list of a category, a tapped row opens the recipe window
 * with its needs, and the back and cancel buttons lead out again. Two helpers turn the rows on
 * screen into strings, so that order, content and missing needs can be compared at once. The last
 * test goes through the real recipes and checks that they fit.
 */
#include "game/craft/recipe_list.h"
#include "game/craft/recipe_window.h"
#include "tests/game/craft/workshop.h"

namespace {

using base::cat;
using testing::ElementsAre;
using testing::IsEmpty;

class CraftWindow : public Workshop {
protected:
    std::vector<std::string> row_names() {
        std::vector<std::string> names;
        // Stops at the first row that is not shown, so a hidden list reads as empty.
        for (int row = 1; on_screen(cat("win_main.mc_list.li_", row)); ++row) {
            names.push_back(text(cat("win_main.mc_list.li_", row, ".tf_name")));
        }
        return names;
    }

    // The recipe window's rows as "label|held|needed", with a "!" on those that are lacking.
    std::vector<std::string> needs() {
        std::vector<std::string> rows;
        // Looks for the element itself, not whether it is visible: an empty result means that the
        // rows have been removed.
        while (stage::Element* row = g.win_main.find(cat("mc_mc_sw.mc_needs.li_", rows.size() + 1))) {
            // Rows for conditions such as the weather have no number needed, so this element may
            // be absent.
            const stage::Element* needed = row->find("tf_num");
            rows.push_back(cat((*row)["tf_li"].text(), "|", (*row)["tf_my"].text(), "|",
                               needed ? needed->text() : "", (*row)["mc_lack"].visible() ? "!" : ""));
        }
        return rows;
    }
};

TEST_F(CraftWindow, PagesFiltersAndRemembersTheFilter) {
    for (int n = 1; n <= 7; ++n) {
        auto& recipe = craft_recipe(cat("道具", n));
        // Sorts the recipes in reverse: 道具1 gets 7 and comes last, alone on the second page after
        // six others.
        recipe.道具0 = 8 - n;
        // Her skill of 20 covers 10 but not 99, so just the first two pass the filter.
        recipe.必要器用さ = n <= 2 ? 10 : 99;
        recipe.リスト名称黒塗り = n == 2;
    }
    open_list(RecipeCategory::tool);
    EXPECT_EQ(text("win_main.mc_common.tf_page"), "1 / 2");
    EXPECT_TRUE(on_screen("win_main.mc_list.ch_1"));
    EXPECT_FALSE(on_screen("win_main.mc_list.ch_2"));
    tap("win_main.mc_common.btn_right2");
    EXPECT_THAT(row_names(), ElementsAre("■ 道具1"));

    tap("win_main.mc_common.btn_filter");
    // The blacked-out name is hidden, but its recipe still takes its place in the order.
    EXPECT_THAT(row_names(), ElementsAre("■ ？？？", "■ 道具1"));
    tap("win_main.mc_common.btn_back2");
    EXPECT_EQ(g.win_main.find("mc_list.ch_1"), nullptr);

    grilled_dish("難しい料理").必要料理の腕 = 99;
    tap("win_main.mc_common.btn_back");
    EXPECT_EQ(g.g_gamestatus, "cmdbtn1");
    open_list(RecipeCategory::grilled);
    // The filter is still on in another category and hides the one dish that is too hard; the next
    // tap switches it off.
    EXPECT_EQ(text("win_main.mc_common.tf_page"), "0 / 0");
    tap("win_main.mc_common.btn_filter");
    EXPECT_THAT(row_names(), ElementsAre("■ 難しい料理"));
}

TEST_F(CraftWindow, EquipmentStandsByRankThenByCollectionNumber) {
    // 140 comes first with the highest number and 0 last with the lowest, which shows that rank is
    // compared before number.
    for (const auto& [type, number] : {std::pair{0, 0}, {170, 2}, {210, 1}, {120, 1}, {140, 9}}) {
        auto& recipe = craft_recipe(cat(type), RecipeCategory::equipment);
        recipe.ic_type = type;
        recipe.ic_id = number;
    }
    // Equipment of this kind is missing from the list expected below.
    craft_recipe("傘", RecipeCategory::equipment).armo_type = 8;
    open_list(RecipeCategory::equipment);
    EXPECT_THAT(row_names(), ElementsAre("■ 140", "■ 120", "■ 210", "■ 170", "■ 0"));
}

TEST_F(CraftWindow, NewMarksComeAndGoWithTheWindow) {
    g.g_開示new表示obj.表示期間 = 1;
    g.g_開示new表示obj.料理.焼き = {grilled_dish("焼き芋").id};
    open_list(RecipeCategory::grilled);
    EXPECT_TRUE(on_screen("win_main.mc_list.mc_new_1"));
    tap("win_main.mc_common.btn_back2");
    EXPECT_TRUE(on_screen("win_main.mc_make.mc_new_1"));
    EXPECT_FALSE(on_screen("win_main.mc_make.mc_new_2"));
    tap("win_main.mc_common.btn_back");
    // The marks must be gone from the tree, not merely hidden, or they would show up again with
    // the next window.
    EXPECT_EQ(g.win_main.find("mc_make.mc_new_1"), nullptr);
    EXPECT_EQ(g.win_main.find("mc_list.mc_new_1"), nullptr);
}

TEST_F(CraftWindow, ShowsWhatIsMissingAndOffersOnlyTheWayBack) {
    const ItemId wood = invent("木").id;
    const ItemId axe = invent("斧", 30).id;
    const ItemId saw = invent("のこぎり", 30).id;
    world::set_count(g, wood, 1);
    g.道具詳細 = {{saw, 7}};
    auto& recipe = craft_recipe("桶");
    recipe.必要素材 = {{wood, 2}};
    recipe.消費道具 = any_of({{axe, 3}, {saw, 4}});
    recipe.必要水 = WaterRequirement{
        5, {WaterQuality::rain}, {WaterRequirement::Wording::Form::except, {WaterQuality::muddy}}};
    recipe.天候条件 = ConditionList{.ids = {0, 3}};
    g.今の地形 = Terrain::beach;

    open_list(RecipeCategory::tool);
    tap_row(1);

    // Only the wood is lacking. The axe is missing too but gets no mark, since the saw with 7 of 4
    // meets the same group.
    EXPECT_THAT(needs(), ElementsAre("・体力|100|10", "・木|1|2!", "・斧|0|3", " or のこぎり|7|4",
                                     "・濁った水以外|∞|5", "快晴,雨 以外|曇り|", "・器用さ|20|15"));
    EXPECT_EQ(element("win_main.mc_mc_sw.mc_needs.ch_2").frame(), 2);
    EXPECT_EQ(element("win_main.mc_mc_sw.mc_needs.ch_3").frame(), 1);
    EXPECT_THAT(targets(), ElementsAre("win_main.mc_mc_sw.btn_cancel"));

    tap("win_main.mc_mc_sw.btn_cancel");
    EXPECT_THAT(row_names(), ElementsAre("■ 桶"));
    EXPECT_THAT(needs(), IsEmpty());
}

TEST_F(CraftWindow, TheQuantityBouncesAndScalesTheNeedsOnceARecipeIsFamiliar) {
    auto& recipe = craft_recipe("縄");
    recipe.説明 = "じょうぶ。";
    g.g_cmdopenチェック_obj.製作料理推定時間mes = true;
    // Pays for three at 10 each, as 31 exceeds 30, so the quantity turns back at 3 and again at 1.
    g.体力 = 31;
    open_list(RecipeCategory::tool);
    tap_row(1);
    EXPECT_EQ(text("win_main.mc_mc_sw.tf_explain"), "※じょうぶ。");
    // A recipe never made offers neither a quantity nor an estimate, although the flag for
    // estimates is set.
    EXPECT_FALSE(on_screen("win_main.mc_mc_sw.mc_multi"));
    tap("win_main.mc_mc_sw.btn_cancel");

    g.製作ボーナス[recipe.id] = 1;
    tap_row(1);
    for (const int quantity : {2, 3, 2, 1, 2}) {
        tap("win_main.mc_mc_sw.mc_multi.btn_tapable_m");
        EXPECT_EQ(text("win_main.mc_mc_sw.mc_multi.tf_num"), cat(quantity));
        EXPECT_EQ(needs().front(), cat("・体力|31|", 10 * quantity));
    }
    // Two pieces at 34 minutes each.
    EXPECT_EQ(text("win_main.mc_mc_sw.tf_explain"), "※じょうぶ。\n※推定所要時間：68分");

    tap("win_main.mc_mc_sw.mc_multi.btn_cancel");
    tap_row(1);
    // The quantity of 2 is not kept when the window is opened again.
    EXPECT_EQ(text("win_main.mc_mc_sw.mc_multi.tf_num"), "1");
}

// Of the real content.
TEST_F(CraftWindow, EveryRecipeFitsItsPage) {
    g.g_cmdopenチェック_obj.製作料理推定時間mes = true;
    open_list(RecipeCategory::tool);
    // The window is opened directly below, without a tapped row, so the list has to be put away by
    // hand or its texts would be measured too.
    g.win_main["mc_list"].hide();
    g.g_gamestatus = "製作サブ";
    for (const ItemMasterRecord& recipe : g.アイテムマスタ.all()) {
        if (!recipe.製作 && !recipe.料理) continue;
        // Makes each recipe count as familiar, which adds the quantity and the estimate and so
        // gives the fullest window.
        g.製作ボーナス[recipe.id] = g.料理ボーナス[recipe.id] = 1;
        craft::製作料理サブウィンドウ表示(g, recipe, 0);
        EXPECT_THAT(overflowing_texts(), IsEmpty()) << recipe.name;
        // A long list of needs may be shrunk to fit, but not below 80 percent of its height.
        EXPECT_GE(element("win_main.mc_mc_sw.mc_needs").scale().y, 0.8) << recipe.name;
    }
}

}  // namespace
