// Small services of the main window: the background and its sky, the picture windows and the hard-mode tint.
#pragma once

#include "game/core/state/codes.h"

struct GameRoot;

namespace world {

void 背景表示(GameRoot& g, Terrain terrain);
void show_sea(GameRoot& g);

// Turns the sky behind every place to the sun's or the moon's, as the time band is.
void show_sky(GameRoot& g);

// The background, the found water sources and the terrain's name, all of her cell.
void show_place(GameRoot& g);

void mc_c_win非表示(GameRoot& g);
void evCG一括削除(GameRoot& g);
void hardmode_vis(GameRoot& g, bool hard_mode);

}  // namespace world
