// What all of crafting and cooking needs to know about recipes: their six categories, the lists that
// the run keeps for each, and how long a recipe takes her.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/core/state/craft.h"

struct GameRoot;

namespace craft {

inline constexpr std::array craft_categories{RecipeCategory::tool, RecipeCategory::equipment,
                                             RecipeCategory::facility};
inline constexpr std::array dish_categories{RecipeCategory::boiled, RecipeCategory::grilled,
                                            RecipeCategory::creative};

constexpr RecipeKind kind_of(RecipeCategory category) {
    return category <= RecipeCategory::facility ? RecipeKind::craft : RecipeKind::dish;
}

std::string_view list_mode_of(RecipeCategory category);

// The kind of the recipe list that was opened last.
RecipeKind listed_kind(const GameRoot& g);

std::optional<RecipeCategory> dish_category(const ItemMasterRecord& dish);

// The recipes that she has yet to think of, and those that carry a NEW mark.
WaitingRecipes::List& waiting_list(GameRoot& g, RecipeCategory category);
std::vector<ItemId>& new_recipes(GameRoot& g, RecipeCategory category);

// The list of one craft category, from a record that has all three.
template <class Lists>
auto& craft_list(Lists& lists, RecipeCategory category) {
    if (category == RecipeCategory::tool) return lists.道具;
    return category == RecipeCategory::equipment ? lists.装備 : lists.設備;
}

// How often she has carried the recipe out in this run.
int times_made(const GameRoot& g, ItemId recipe);

// She may make several of a familiar recipe at once, and can tell how long it will take.
bool is_familiar(const GameRoot& g, const ItemMasterRecord& recipe);

// Some recipes keep their product a surprise.
std::string_view shown_name(const ItemMasterRecord& recipe);

// Her dexterity or her cooking skill.
double skill_for(const GameRoot& g, RecipeKind kind);

// The minutes for one. Skill beyond what the recipe needs shortens them, down to half.
int 推定所要時間算出(const GameRoot& g, const ItemMasterRecord& recipe, RecipeKind kind);

}  // namespace craft
