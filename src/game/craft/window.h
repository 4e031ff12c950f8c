// The craft and cook window: it opens on six categories, leads through a recipe list to one recipe,
// and hands the decision to crafting or cooking. It is modal, so its snapshot stays true.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace craft {

void 製作料理コマンド表示(GameRoot& g);

// A category button.
void h_makecmd(GameRoot& g, const stage::Event& event);

// One step back, from the common bar or the recipe window.
void h_make_back(GameRoot& g, const stage::Event& event);
void make_back(GameRoot& g);

// The decide button of the recipe window or of its quantity panel.
void h_製作料理決定(GameRoot& g, const stage::Event& event);

// Leaves `list_mode` as it is: a rise of dexterity reads it to tell a craft from a cook.
void 製作料理終了処理(GameRoot& g);

}  // namespace craft
