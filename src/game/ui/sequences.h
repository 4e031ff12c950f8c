// The three full-screen sequences.
#pragma once

struct GameRoot;

namespace ui {

// The opening, which ends in the launch messages.
void op準備(GameRoot& g);

// The ending of a cleared run, which ends in the end-of-run announcements.
void ed準備(GameRoot& g);

// The game-over screen, which stays until one of its buttons is used.
void vis_gameover(GameRoot& g);

}  // namespace ui
