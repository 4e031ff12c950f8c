// The wizard's six options and how they depend on one another and on the starting items.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace title {

// Ticks the boxes as the wizard's options stand.
void draw_options(GameRoot& g);
void h_gametype(GameRoot& g, const stage::Event& event);

// Both drop the chosen items and the safety mode; the second also brings the live ranking back.
void 選択アイテムリセット1(GameRoot& g);
void 選択アイテムリセット2(GameRoot& g);

}  // namespace title
