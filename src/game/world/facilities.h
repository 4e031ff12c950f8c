// Of several facilities of one kind only the best at her cell is in use. Entries of a cell's lists
// are named by index, so every removal ends by choosing again.
#pragma once

#include <vector>

#include "game/core/state/codes.h"
#include "game/core/state/world.h"

struct GameRoot;

namespace world {

FacilityInUse& in_use(GameRoot& g, FacilityKind kind);

// Whether that entry of her cell's facilities is in use.
bool is_in_use(const GameRoot& g, int index);

// An item's level in a kind; 0 for none.
int kind_level(const GameRoot& g, ItemId id, FacilityKind kind);
// The level as the rules take it: one above those that they know counts as the highest that they do.
int known_level(FacilityKind kind, int level);
// That of the facility in use, as the rules take it.
int level_in_use(const GameRoot& g, FacilityKind kind);

// Chooses for every kind and redraws the exploration panel. Does nothing while she travels.
void 使用設備チェック(GameRoot& g, int x, int y);
void 使用設備チェック(GameRoot& g);  // at her cell

// Chooses for one kind at her cell, also while she travels.
void 追加時使用設備更新(GameRoot& g, FacilityKind kind);

// Sets a new facility or trap down at her cell. It does not choose again.
void place_facility(GameRoot& g, ItemId id);

// Takes durability off the facility in use. True when that broke it; it is then removed.
bool wear_in_use(GameRoot& g, FacilityKind kind, int wear);

// Remove entries of her cell, given in any order, and choose again.
void remove_facilities(GameRoot& g, std::vector<int> indexes);
void remove_traps(GameRoot& g, std::vector<int> indexes);

// The devices that ward off ambushes: their sum, and their wear.
void reload_pre_inv(GameRoot& g);
void calc_pre_inv(GameRoot& g, int wear);

}  // namespace world
