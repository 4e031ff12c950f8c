// Turns the 49 fields of one record of the item master into an item.
#pragma once

#include "game/core/master_fields.h"

namespace core {

// Some fields mean different things for different kinds of item, and so have several names.
namespace item_field {
enum : int {
    name = 1,
    find_classes = 3,
    recipe_kind = 4,
    dexterity = 5,
    cooking_skill = 6,
    materials = 7,
    tools = 8,
    conditions = 9,
    limit = 10,
    facility_kind = 11,
    slot = 12,
    spared_by_rats = 12,
    bonuses = 13,
    facility_effect = 13,
    yield = 14,
    is_tool = 15,
    edible = 16,
    moisture = 17,
    stamina = 18,
    hidden_name = 19,
    special_terrain = 20,
    form = 21,
    capacity = 22,
    durability = 23,
    shelf_life = 24,
    rod_level = 26,
    cooking_kind = 26,
    fishing_classes = 27,
    stomach_ache = 28,
    description = 29,
    facility_level = 30,
    story_item = 30,
    collection_number = 31,
    cost = 32,
    exp = 33,
    collection_veil = 34,
    collection_type = 35,
    id = 36,
    toxins = 37,
    disclosure = 38,
    cures = 38,
    barrier_strength = 39,
    jk_score = 39,
    pathfinding = 39,
    food_effects = 39,
    weapon_type = 40,
    barrier_protection = 40,
    throwable = 41,
    no_bonus = 42,
    tool_recipe = 43,
    transformations = 44,
    unit = 47,
    safety_only = 48,
    processed = 48,
    count = 49,
};
}

// Throws MalformedField.
ItemMasterRecord read_item(const MasterRow& row);

}  // namespace core
