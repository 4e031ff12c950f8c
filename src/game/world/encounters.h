// What she meets is rolled in advance into three pools of 200 slots, read at one shared cursor and
// rolled again whenever what she could meet changes.
#pragma once

#include "game/core/state/codes.h"
#include "game/core/state/world.h"

struct GameRoot;

namespace world {

// The occasion of a rebuild. The first five roll all three pools and put the cursor back.
enum class PoolTrigger {
    時間帯,
    移動中前半,
    移動中後半,
    移動先到着,
    戻る,
    迷彩装備onoff,
    虫の大群,
    嵐,
    日照り,
    災害影響,
    動物のみ,
    釣り,  // with the rod in `g_object.id`
};

void エンカウント更新(GameRoot& g, PoolTrigger trigger);

// The full rebuild that suits where she is: at a cell, or in either half of a journey.
void rebuild_pools(GameRoot& g);

// The kind at the cursor; `nothing` when the cursor is outside the pool.
EncounterKind kind_at_cursor(const GameRoot& g);

// The item at the cursor. Past the end of their pool the pools are rolled afresh; 0 when even that
// leaves none.
ItemId item_at_cursor(GameRoot& g);
AnimalId animal_at_cursor(GameRoot& g);

// Moves the cursor past a run of stumbles.
void skip_stumbles(GameRoot& g);

// Moves the cursor on and gives the animal there. 0 means that there is none, and no ambush.
AnimalId next_ambush_animal(GameRoot& g);

}  // namespace world
