/*
 * Picks the recipes that come to mind after a making and moves them from the waiting lists to the
 * disclosed ones. The category of the recipe just made is searched first and with the wider
 * margin, then the categories of the same kind. What is found is held in an `Insight`, from which
 * the NEW marks, the announcement, the events and the hints are all drawn. If there is no category
 * or no recipe within reach, nothing is changed.
 */
#include "game/craft/disclosure.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/craft/recipes.h"
#include "game/events/judgements.h"

namespace craft {
namespace {

// How far beyond her skill a recipe may lie and still come to mind.
constexpr int own_category_margin = 20;
constexpr int other_category_margin = 10;

constexpr int days_marked_new = 2;
constexpr int first_day_of_category_hint = 5;
constexpr int first_day_of_special_hint = 10;

// The order in which the categories beside the made one are tried.
constexpr std::array craft_order{RecipeCategory::tool, RecipeCategory::facility, RecipeCategory::equipment};

// Holds one or two recipes, all from `category`, in the order in which they waited.
struct Insight {
    RecipeCategory category;
    std::vector<ItemId> recipes;
};

// The first match wins, so a facility that is also a tool counts as a facility. A craft that fits
// no category brings no insight.
std::optional<RecipeCategory> category_made(const ItemMasterRecord& recipe, RecipeKind kind) {
    if (kind == RecipeKind::dish) return dish_category(recipe);
    if (recipe.設備) return RecipeCategory::facility;
    if (recipe.道具) return RecipeCategory::tool;
    if (recipe.装備 != EquipSlot::none || recipe.投げ) return RecipeCategory::equipment;
    return std::nullopt;
}

// Only the front entry is looked at, which relies on the list running from the lowest skill
// upwards.
bool within_reach(const WaitingRecipes::List& waiting, double skill) {
    return !waiting.empty() && waiting.front().skill <= skill;
}

std::optional<Insight> find_insight(GameRoot& g, RecipeCategory made) {
    const double skill = skill_for(g, kind_of(made));
    // With a skill of 30, her own category reaches recipes up to 50, and the others reach up to
    // 40.
    if (const auto& own = waiting_list(g, made); within_reach(own, skill + own_category_margin)) {
        // When she has far outgrown the first, the next comes with it.
        const bool second_too = own.size() > 1 && own[1].skill <= skill && own[0].skill <= skill / 2;
        // With a skill of 30, the second comes along if the first asks at most 15 and the second
        // at most 30. The margin does not count for the second.
        return second_too ? Insight{made, {own[0].id, own[1].id}} : Insight{made, {own[0].id}};
    }
    // The category made comes up again here but cannot match: what lay beyond the margin of 20
    // lies beyond 10 as well.
    for (const RecipeCategory other : kind_of(made) == RecipeKind::craft ? craft_order : dish_categories) {
        const auto& waiting = waiting_list(g, other);
        if (within_reach(waiting, skill + other_category_margin)) return Insight{other, {waiting.front().id}};
    }
    return std::nullopt;
}

// A craft may wait in several categories: it leaves them all, and is marked NEW in each.
void disclose(GameRoot& g, RecipeKind kind, ItemId recipe) {
    const bool crafted = kind == RecipeKind::craft;
    (crafted ? g.g_開示アイテムobj.製作 : g.g_開示アイテムobj.料理).insert(recipe);
    for (const RecipeCategory category : crafted ? craft_categories : dish_categories) {
        const auto is_it = [&](const PendingRecipeEntry& entry) { return entry.id == recipe; };
        // The number erased shows whether the recipe waited in this category, so it is marked only
        // where it was actually waiting.
        if (std::erase_if(waiting_list(g, category), is_it) > 0) new_recipes(g, category).push_back(recipe);
    }
}

std::string announcement(const GameRoot& g, const Insight& insight) {
    std::vector<std::string> titles;
    for (const ItemId id : insight.recipes)
        titles.push_back(base::cat("『", shown_name(g.アイテムマスタ[id]), "』"));
    return base::cat(base::join(titles, "、"), "のレシピをひらめいた！");
}

bool has_special_recipe(const GameRoot& g, const Insight& insight) {
    if (kind_of(insight.category) != RecipeKind::craft) return false;
    return base::any_of(
        craft_list(g.m_開示待ちアイテムobj.特殊, insight.category),
        [&](const PendingRecipeEntry& entry) { return base::contains(insight.recipes, entry.id); });
}

// Two remarks, each made once a run, teach the player how recipes come to mind.
void prepare_hints(GameRoot& g, RecipeCategory made, const Insight& insight) {
    const auto& given = g.g_cmdopenチェック_obj;
    // At most one hint is weighed at a time. From day 5 the category hint goes first; the special
    // one has its turn from day 10, and only once the other has been given.
    if (g.日数 >= first_day_of_category_hint && !given.開示_同種) {
        g.g_object.開示_同種 = insight.category == made;
    } else if (g.日数 >= first_day_of_special_hint && !given.開示_特殊) {
        g.g_object.開示_特殊 = has_special_recipe(g, insight);
    }
}

}  // namespace

void リスト開示判定(GameRoot& g, RecipeKind kind) {
    // `base_id` is the recipe itself; `g_object.id` will not do, since crafting sets it to the
    // product that came out.
    const std::optional<RecipeCategory> made = category_made(g.アイテムマスタ[g.g_object.base_id], kind);
    if (!made) return;
    const std::optional<Insight> insight = find_insight(g, *made);
    if (!insight) return;

    // The earlier marks are cleared before `disclose` adds new ones, so only the latest insight is
    // shown as NEW.
    g.g_開示new表示obj = {};
    g.g_開示new表示obj.表示期間 = days_marked_new;
    for (const ItemId recipe : insight->recipes) disclose(g, kind, recipe);
    g.g_object.開示mes = Script().say(announcement(g, *insight));

    g.g_cmdopen待ち_arr[sparkle_queue::first_page].push_back({"mc_cmdbtn1", "btn_5"});
    // The events run in a loop of their own, so with two recipes both are already disclosed when
    // the first event is judged.
    for (const ItemId recipe : insight->recipes) events::ev判定_ひらめき時(g, recipe);
    prepare_hints(g, *made, *insight);
}

}  // namespace craft
