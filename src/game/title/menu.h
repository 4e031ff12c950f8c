// The title menu and its links, and the backdrop of the play screen.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace title {

// Lays the menu out; without a save the delete button becomes the transfer button.
void ボタン位置変更(GameRoot& g);

void h_vis_website(GameRoot& g, const stage::Event& event);
void h_vis_twitter(GameRoot& g, const stage::Event& event);

// Built once per launch, with decorations chosen at random.
void create_main_back(GameRoot& g);

}  // namespace title
