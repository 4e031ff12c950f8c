// The steps that crafting and cooking share. The quantity is `g_object.makecook_num` throughout.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/script.h"
#include "game/core/state/craft.h"

struct GameRoot;

namespace craft {

// Closes the window, pays the stamina and counts the making. On false confusion or exhaustion has
// stopped her: its script is playing, and nothing has been used up.
bool begin_making(GameRoot& g, RecipeKind kind, const ItemMasterRecord& recipe);

// Advances the clock by the time that the whole batch takes at her present skill.
void spend_time(GameRoot& g, RecipeKind kind, const ItemMasterRecord& recipe);

// `ending` follows the product's name, and tells how many there are.
std::string made_line(const GameRoot& g, std::string_view product, std::string_view ending);

// The animation of a job well done, and one of her three remarks on it.
Script praise(GameRoot& g, std::string_view page_code, const std::array<std::string_view, 3>& remarks);

// The batch's experience. Its first unit earns more when it turned out well or the recipe is still new.
int batch_experience(GameRoot& g, const ItemMasterRecord& recipe, int for_one);

// Time spent at work lets poison and hallucination wear off.
void ease_illnesses(GameRoot& g, int minutes);

}  // namespace craft
