/*
 * Hands over the chosen starting items and sorts the recipes into known and waiting.
 * give_starting_items looks each choice up in the item master and passes it to give_item, which
 * stores it according to its kind; facilities go down where she stands. disclose_first_recipes
 * compares the recipes with her current skills, so these must be set first. Both also set up what
 * the play screen relies on, such as unlock flags and waiting lists.
 */
#include "game/title/outfit.h"

#include <algorithm>
#include <ranges>

#include "base/list.h"
#include "game/body/containers.h"
#include "game/core/game_root.h"
#include "game/title/starting_items.h"
#include "game/world/facilities.h"
#include "game/world/inventory.h"
#include "game/world/island.h"

namespace title {
namespace {

using RecipeList = std::vector<PendingRecipeEntry>;

// She knows the recipes that are at most this far above her skill.
constexpr int skill_margin = 10;

// A facility that she starts with needs no explanation, and its panel is there from the first turn.
struct RestFacility {
    // Pointers to members, so that one loop can test and unlock all three kinds.
    int ItemMasterRecord::*level;
    std::string_view panel;
    bool CommandUnlockFlags::*explained;
};

constexpr std::array<RestFacility, 3> rest_facilities{{
    {&ItemMasterRecord::たき火, "mc_fire", &CommandUnlockFlags::たき火},
    {&ItemMasterRecord::トイレ, "mc_toilet", &CommandUnlockFlags::トイレ製作},
    {&ItemMasterRecord::シャワー, "mc_shower", &CommandUnlockFlags::入浴設備},
}};

bool is_chosen_for_use(const ItemMasterRecord& facility) {
    return facility.見晴台 > 0 || facility.たき火 > 0 || facility.トイレ > 0 || facility.シャワー > 0;
}

// One item may count as several kinds, so each is tested, and a level of 0 or less means that the
// item isn't of that kind.
void give_facility(GameRoot& g, const ItemMasterRecord& item) {
    g.設置物リスト[world::here_id(g)].push_back({item.id, item.耐久});
    if (item.見晴台 > 0) g.g_cmdopenチェック_obj.開拓 = true;
    for (const RestFacility& kind : rest_facilities) {
        if (item.*kind.level <= 0) continue;
        g.win_main["mc_rest"][kind.panel].show();
        g.g_cmdopenチェック_obj.*kind.explained = true;
    }
    if (item.pre_inv > 0) world::reload_pre_inv(g);
}

// The first kind that fits decides, so food that also has a capacity is added as food. The count
// matters only to food, added unit by unit, and to the plain items of the last branch.
void give_item(GameRoot& g, const ItemMasterRecord& item, int count) {
    if (item.飲食可否) {
        for (int unit = 0; unit < count; ++unit) world::add_food(g, item.id);
    } else if (item.容量 > 0) {
        body::add_container(g, item.id, WaterQuality::clean);
    } else if (item.装備 != EquipSlot::none) {
        world::add_tool(g, item.id);
        // Every slot other than weapon unlocks 防具.
        CommandUnlockFlags& unlocked = g.g_cmdopenチェック_obj;
        (item.装備 == EquipSlot::weapon ? unlocked.武器 : unlocked.防具) = true;
    } else if (item.設備) {
        give_facility(g, item);
    } else {
        world::add_count(g, item.id, count);
    }
}

// From the last of the master's to the first, without those that the server has withdrawn.
RecipeList offered_recipes(const GameRoot& g, const RecipeList& master) {
    RecipeList offered;
    for (const PendingRecipeEntry& recipe : base::reversed(master)) {
        if (!base::contains(g.g_del_item_arr, recipe.id)) offered.push_back(recipe);
    }
    return offered;
}

// Returns the recipes that have to wait, the easiest first.
RecipeList disclose_easy(const GameRoot& g, const RecipeList& master, double skill, std::set<ItemId>& known) {
    RecipeList waiting;
    // The loop runs over a fresh copy, so moving recipes out of it leaves the master intact.
    for (PendingRecipeEntry& recipe : offered_recipes(g, master)) {
        // With a skill of 15, a recipe of 25 is known at once and one of 26 waits.
        if (recipe.skill <= skill + skill_margin) {
            known.insert(recipe.id);
        } else {
            waiting.push_back(std::move(recipe));
        }
    }
    // Stable, so recipes of equal skill keep the reversed order of the master.
    base::stable_sort(waiting, {}, &PendingRecipeEntry::skill);
    return waiting;
}

RecipeList with_open_conditions(const GameRoot& g, const RecipeList& master) {
    RecipeList waiting = offered_recipes(g, master);
    // f is the number of conditions still open: a single condition counts one if present, a list
    // counts each of its entries. With cond1 set and two entries in cond2, f is 3.
    for (PendingRecipeEntry& recipe : waiting) {
        recipe.f = recipe.cond1.has_value() + base::count(recipe.cond2) + base::count(recipe.cond3) +
                   recipe.cond4.has_value() + recipe.cond5.has_value() + base::count(recipe.cond6) +
                   recipe.cond7.has_value() + base::count(recipe.cond8);
    }
    return waiting;
}

}  // namespace

void give_starting_items(GameRoot& g) {
    bool facility_to_use = false;
    for (const StartingItemRecord& chosen : chosen_starting_items(g)) {
        // A choice that the master doesn't hold is skipped before the lookup.
        if (!g.アイテムマスタ.has(chosen.id)) continue;
        const ItemMasterRecord& item = g.アイテムマスタ[chosen.id];
        give_item(g, item, chosen.num);
        world::有限アイテムチェック(g, item.id);
        world::icチェック(g, item.id);
        if (is_chosen_for_use(item)) facility_to_use = true;
    }
    // Once, after all items are placed, and only if one of them is a facility that she can use.
    if (facility_to_use) world::使用設備チェック(g);
    clear_starting_items(g);
}

void disclose_first_recipes(GameRoot& g) {
    const auto& master = g.m_開示待ちアイテムobj;
    // Emptied first, so nothing known in an earlier run carries over; crafts and dishes then fill
    // it through this reference.
    auto& known = g.g_開示アイテムobj = {};
    const auto crafts = [&](const RecipeList& list) { return disclose_easy(g, list, g.器用さ, known.製作); };
    const auto dishes = [&](const RecipeList& list) {
        return disclose_easy(g, list, g.料理の腕, known.料理);
    };
    // Special recipes are never known at the start: all of them wait, whatever her skill.
    const auto special = [&](const RecipeList& list) { return with_open_conditions(g, list); };
    g.g_開示待ちアイテムobj = {
        .製作 = {crafts(master.製作.道具), crafts(master.製作.装備), crafts(master.製作.設備)},
        .料理 = {dishes(master.料理.煮炊き), dishes(master.料理.焼き), dishes(master.料理.創作)},
        .特殊 = {special(master.特殊.道具), special(master.特殊.装備), special(master.特殊.設備)},
    };
}

}  // namespace title
