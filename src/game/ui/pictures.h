// Hangs the numbered pictures in their clips, once per launch. The stage decodes each when it is
// first shown; from then on the game only shows and hides the clips.
#pragma once

struct GameRoot;

namespace ui {

// The pictures that every run uses.
void default_画像生成(GameRoot& g);

// Those that the picture option governs.
void cg_画像生成(GameRoot& g);

// Whether the run shows the latter.
bool pictures_on(const GameRoot& g);

}  // namespace ui
