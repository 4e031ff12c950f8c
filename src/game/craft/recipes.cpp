/*
 * Answers shared questions about recipes: which list a category uses, which kind is on show, how
 * practised she is and how long the work takes. The category lookups serve both the waiting lists
 * and the NEW lists through one template, as the two records have the same layout.
 */
#include "game/craft/recipes.h"

#include "base/number.h"
#include "game/core/game_root.h"

namespace craft {
namespace {

// Indexed by the category's own value, 1 to 6, so the texts must follow the order of the
// enumerators.
constexpr Table<RecipeCategory, std::string_view, 1, 6> list_modes{
    {"道具", "装備", "設備", "干し/漬け系", "焼き系", "創作系"}};

template <class Lists>
auto& category_list(Lists& lists, RecipeCategory category) {
    if (kind_of(category) == RecipeKind::craft) return craft_list(lists.製作, category);
    if (category == RecipeCategory::boiled) return lists.料理.煮炊き;
    return category == RecipeCategory::grilled ? lists.料理.焼き : lists.料理.創作;
}

}  // namespace

std::string_view list_mode_of(RecipeCategory category) {
    return list_modes[category];
}

// Any mode that is not one of the three craft texts counts as dishes.
RecipeKind listed_kind(const GameRoot& g) {
    for (const RecipeCategory category : craft_categories) {
        if (g.list_mode == list_mode_of(category)) return RecipeKind::craft;
    }
    return RecipeKind::dish;
}

std::optional<RecipeCategory> dish_category(const ItemMasterRecord& dish) {
    switch (dish.料理タイプ) {
        case CookingKind::煮炊き:
            return RecipeCategory::boiled;
        case CookingKind::焼き:
            return RecipeCategory::grilled;
        case CookingKind::創作:
            return RecipeCategory::creative;
        default:
            return std::nullopt;
    }
}

WaitingRecipes::List& waiting_list(GameRoot& g, RecipeCategory category) {
    return category_list(g.g_開示待ちアイテムobj, category);
}

std::vector<ItemId>& new_recipes(GameRoot& g, RecipeCategory category) {
    return category_list(g.g_開示new表示obj, category);
}

int times_made(const GameRoot& g, ItemId recipe) {
    const MadeCounts& counts = g.アイテムマスタ[recipe].製作 ? g.製作ボーナス : g.料理ボーナス;
    const auto count = counts.find(recipe);
    return count == counts.end() ? 0 : count->second;
}

// A recipe that yields a different item is familiar from the start, even if never made.
bool is_familiar(const GameRoot& g, const ItemMasterRecord& recipe) {
    return times_made(g, recipe.id) > 0 || recipe.別製作料理id != 0;
}

std::string_view shown_name(const ItemMasterRecord& recipe) {
    return recipe.リスト名称黒塗り ? std::string_view("？？？") : recipe.name;
}

double skill_for(const GameRoot& g, RecipeKind kind) {
    return kind == RecipeKind::craft ? g.器用さ : g.料理の腕;
}

int 推定所要時間算出(const GameRoot& g, const ItemMasterRecord& recipe, RecipeKind kind) {
    const double skill = skill_for(g, kind);
    const double needed = kind == RecipeKind::craft ? recipe.必要器用さ : recipe.必要料理の腕;
    const int minutes = recipe.cost.minutes;
    // For 30 minutes and a needed skill of 40, skill 80 gives 15, skill 60 gives 20, and 40 or
    // less gives the full 30. Fractions round up, so 25 minutes halve to 13.
    if (skill / 2 >= needed) return base::ceil_int(minutes / 2.0);
    return skill > needed ? base::ceil_int(minutes * needed / skill) : minutes;
}

}  // namespace craft
