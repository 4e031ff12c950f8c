// A run in which she holds and knows nothing but what a test invents, so that every figure that
// matters stands in the test itself.
#pragma once

#include "base/number.h"
#include "base/text.h"
#include "game/core/tables/ids.h"
#include "game/craft/recipes.h"
#include "game/craft/snapshot.h"
#include "game/craft/window.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "tests/support/fixture.h"

// Tests derive from this and work in stages: SetUp empties her belongings and fixes her body,
// skills, weather and hour, the invent helpers add items and recipes, and open_list or make then
// drives the crafting windows by taps.
class Workshop : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // References to invented items must outlive later inventions.
        g.アイテムマスタ.records.reserve(g.アイテムマスタ.size() + most_inventions);
        // Holds one zero count per item id, with room for inventions to come, so an item added
        // later already has its slot.
        g.持ち物.assign(g.アイテムマスタ.size() + most_inventions, 0);
        g.道具詳細.clear();
        g.食べ物詳細.clear();
        g.水入れ容器.clear();
        g.g_総カロリー = 0;
        g.g_特殊地形pointer_arr.clear();
        g.g_開示アイテムobj = {};
        g.g_開示待ちアイテムobj = {};
        g.今の地形 = Terrain::grassland;
        g.天候 = Weather::cloudy;
        g.時間 = 12;
        g.分 = 0;
        g.体力 = g.最大体力 = 100;
        g.器用さ = g.最大器用さ = g.料理の腕 = g.最大料理の腕 = 20;
        g.g_成長.deup_p = g.g_成長.coup_p = 1000;  // no skill rises unless a test wants it
        for (int n = 1; n <= 6; ++n) g.win_main["mc_make"].numbered("btn_", n).show();
        dice.always = 0.999;
    }

    // The id is the index of the record just appended: with 200 records before, the new one gets
    // 200. The returned reference is sure to hold for 40 inventions a test; past the reserved room
    // the records may move.
    ItemMasterRecord& invent(std::string name, int durability = 0) {
        ItemMasterRecord& item = g.アイテムマスタ.records.emplace_back();
        item.id = g.アイテムマスタ.size() - 1;
        item.name = std::move(name);
        item.単位 = "個";
        item.耐久 = durability;
        return item;
    }

    ItemMasterRecord& invent_food(std::string name) {
        ItemMasterRecord& food = invent(std::move(name));
        food.飲食可否 = true;
        food.kigen = 3;
        food.体力回復量 = 10;
        return food;
    }

    // Known recipes of 45 minutes that need nothing but 10 stamina.
    ItemMasterRecord& craft_recipe(std::string name, RecipeCategory category = RecipeCategory::tool) {
        ItemMasterRecord& recipe = invent(std::move(name), 30);
        recipe.製作 = true;
        recipe.cost = {45, 10};
        recipe.必要器用さ = 15;
        // The category decides which marks are set: a facility gets 設備 alone, while equipment is
        // made a weapon and any other category has no slot.
        recipe.道具 = category == RecipeCategory::tool;
        recipe.道具0 = recipe.道具 ? 1 : 0;
        recipe.装備 = category == RecipeCategory::equipment ? EquipSlot::weapon : EquipSlot::none;
        recipe.設備 = category == RecipeCategory::facility;
        g.g_開示アイテムobj.製作.insert(recipe.id);
        return recipe;
    }

    // Starts from invent_food, so the dish is edible as well as cookable, and is listed under 料理
    // rather than 製作.
    ItemMasterRecord& grilled_dish(std::string name) {
        ItemMasterRecord& dish = invent_food(std::move(name));
        dish.料理 = true;
        dish.料理タイプ = CookingKind::焼き;
        dish.cost = {45, 10};
        dish.必要料理の腕 = 10;
        g.g_開示アイテムobj.料理.insert(dish.id);
        return dish;
    }

    // Looks up the cell where she stands at the call, so a reference kept across a move still
    // means the old cell.
    std::vector<PlacedFacility>& facilities_here() { return g.設置物リスト[world::here_id(g)]; }

    // The container is marked as not empty even when the amount is 0.
    void carry_water(WaterQuality quality, double amount) {
        g.水入れ容器.push_back(
            {.入れ物id = core::ペットボトルid, .水質 = quality, .量 = amount, .空 = false, .耐久 = 5});
    }

    void take_stock() {
        craft::資源データ生成(g);
        craft::my水量データ取得(g);
    }

    void open_list(RecipeCategory category) {
        craft::製作料理コマンド表示(g);
        tap(base::cat("win_main.mc_make.btn_", base::code(category)));
    }

    void tap_row(int row) { tap(base::cat("win_main.mc_list.li_", row, ".btn_decide")); }

    // Decides on the first recipe of a list. Its script is left playing.
    void make(RecipeCategory category, int quantity = 1) {
        open_list(category);
        tap_row(1);
        // The window starts at one, so a quantity of 3 takes two taps. Asking for more than one
        // needs a recipe whose window has the mc_multi panel, which has its own button to confirm.
        for (int n = 1; n < quantity; ++n) tap("win_main.mc_mc_sw.mc_multi.btn_tapable_m");
        const bool several = on_screen("win_main.mc_mc_sw.mc_multi");
        tap(several ? "win_main.mc_mc_sw.mc_multi.btn_do" : "win_main.mc_mc_sw.btn_decide");
    }

private:
    static constexpr int most_inventions = 40;
};

inline ToolRequirementList all_of(std::vector<ToolNeed> needs) {
    return {.groups = {{.needs = std::move(needs)}}};
}

// Sets any_one on its single group, so one of the needs is enough; all_of leaves that flag at its
// default.
inline ToolRequirementList any_of(std::vector<ToolNeed> needs) {
    return {.groups = {{.any_one = true, .needs = std::move(needs)}}};
}
