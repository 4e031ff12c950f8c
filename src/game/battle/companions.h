// The dog Koro fights beside her, and he and her tame birds may take a blow in her place.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace battle {

// May add his strength to `ダメージ`.
void let_dog_join(GameRoot& g);

// Whether one of them took the enemy's blow.
bool let_companion_cover(GameRoot& g);

// Tells of that, and parts with a companion for whom it was too much.
Script cover_pages(GameRoot& g);

}  // namespace battle
