// She may open a fight by throwing or firing something: one blow that the enemy does not answer.
#pragma once

#include "game/core/state/battle.h"

struct GameRoot;

namespace battle {

// The throw button: opens the list, or says why she cannot.
void 投擲リスト表示準備(GameRoot& g);

// Draws a page of `g_object.投擲リスト用データ`.
void 投擲リスト表示(GameRoot& g, int page);

// Releases the list's rows and its back button.
void close_throw_list(GameRoot& g);

// Takes a copy of the row, since the throw empties the list.
void 投擲選択(GameRoot& g, ThrowListRow row);

// Opens and closes the weapon list. Changing weapons costs no blow.
void 戦闘中装備リスト表示準備(GameRoot& g);
void 戦闘中equip_back(GameRoot& g);

}  // namespace battle
