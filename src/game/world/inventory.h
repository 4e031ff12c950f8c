// The one way in and out of her belongings. It keeps the calorie sum and the item
// collection in step with what she carries.
#pragma once

#include <string>

#include "game/core/state/body.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace world {

// One unit goes to the water containers, the tools, the food or the plain counts, by its nature.
void place_item(GameRoot& g, ItemId id);

// Notes a find in the collection, the sticker counts and, when it is rare, the diary.
void mark_item(GameRoot& g, ItemId id);

// `place_item`, then `mark_item`.
void obtain_item(GameRoot& g, ItemId id);

// Plain items. A count never falls below 0.
int count_of(const GameRoot& g, ItemId id);
void set_count(GameRoot& g, ItemId id, int count);
void add_count(GameRoot& g, ItemId id, int change);

// Food, one entry a unit; fresh unless the days are given.
void add_food(GameRoot& g, ItemId id);
void add_food(GameRoot& g, ItemId id, double days_left);
void remove_food_at(GameRoot& g, int index);
bool remove_first_food(GameRoot& g, ItemId id);  // false when she has none
int food_count(const GameRoot& g, ItemId id);

// Tools, weapons and armour; new unless the durability is given. They leave through craft/tools.h.
void add_tool(GameRoot& g, ItemId id);
void add_tool(GameRoot& g, ItemId id, int durability);

// The name of an equipped piece with the marks of its enhancement, or the empty text.
std::string 装備名取得(const GameRoot& g, Slot slot);

// Whether the island can still give this item; a limited one uses up a unit.
bool 有限アイテムチェック(GameRoot& g, ItemId id);
bool is_used_up(const GameRoot& g, ItemId id);

// The three marks of `mark_item`, for those who need only some.
void icチェック(GameRoot& g, ItemId id);
void シール条件判定用_アイテムカウント(GameRoot& g, ItemId id);
void レア度チェック(GameRoot& g, ItemId id);

void シール条件判定用_討伐カウント(GameRoot& g, AnimalId id);

}  // namespace world
