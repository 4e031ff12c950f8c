// The weapon and armour lists, putting pieces on and taking them off, and their wear by use.
#pragma once

#include "game/core/state/body.h"
#include "stage/element.h"

struct GameRoot;

namespace body {

// The status panel's weapon or armour button.
void h_装備コマンド表示(GameRoot& g, const stage::Event& event);

// Builds `list用データ` from the weapons held.
void list用my武器データ生成(GameRoot& g);

// Draws a page of `list用データ`, as weapons or as armour by `list_mode`.
void my武器防具データ表示(GameRoot& g, int page);

// Puts on the piece at `pointer` of `道具詳細`, or takes it off when she is wearing it.
void 装備決定(GameRoot& g, ItemId id, int pointer);

// Takes durability off the piece in a slot, if there is one, and returns the pages of its break.
Script wear_piece(GameRoot& g, Slot slot, int wear);

// One use of the piece in a slot. Leaves the pages of a break, or none, in `g_object.壊れたmes`.
void 装備耐久チェック(GameRoot& g, Slot slot);

}  // namespace body
