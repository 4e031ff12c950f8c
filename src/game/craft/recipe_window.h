// One recipe in full: every requirement beside what she has, with a tick or a cross. When all are
// met it offers the decision, for one or through the quantity panel, and holds the plan ready.
#pragma once

#include "game/core/item.h"

struct GameRoot;

namespace craft {

// `offered` is the most that she may make at once.
void 製作料理サブウィンドウ表示(GameRoot& g, const ItemMasterRecord& recipe, int offered);

// Plans for another quantity, and rewrites the needed figures and the estimate.
void choose_quantity(GameRoot& g, int quantity);

void 製作料理サブウィンドウ内容リセット(GameRoot& g);

}  // namespace craft
