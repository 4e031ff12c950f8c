// The title menu and its links, and the backdrop of the play screen.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace title {

// Lays the menu out; without a save the delete button becomes the transfer button.
void ボタン位置変更(GameRoot& g);

void h_vis_website(GameRoot& g, const stage::Event& event);
void h_vis_twitter(GameRoot& g, const stage::Event& event);

// On the way into a run: first the window, and its picture once the run is about to show.
void hide_title(GameRoot& g);
void hide_title_picture(GameRoot& g);

// Built once per launch, with decorations chosen at random.
void create_main_back(GameRoot& g);

}  // namespace title
