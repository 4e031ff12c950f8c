// What hits have in common, whether they come in a turn, with a throw or while she runs.
#pragma once

#include <string>

#include "game/core/script.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace battle {

// The animal `id` may poison her or make her hallucinate.
void pass_on_toxins(GameRoot& g);

// What a hit that reaches her does besides its damage: it burns food, carries toxins and wears her armour.
void suffer_side_effects(GameRoot& g);

// Chooses `g_object.strip_id` for a hit that she stands, and returns the pages of its picture, if any.
Script damage_picture(GameRoot& g, int damage, int strip_plus_p);

// Counts a use of the item towards her title when it is a knife.
void count_knife_use(GameRoot& g, ItemId id);

// Without sleep or water her blows are weaker, and a failed escape says so.
bool is_weakened(const GameRoot& g);

// "…は…のダメージを受けた！！"
std::string hurt_line(const GameRoot& g);

}  // namespace battle
