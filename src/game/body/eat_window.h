// The eat and drink window: lists of raw foods, processed foods and containers, and the panels on
// her food stores and on the water at hand. Nothing in it costs time or changes her status.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace body {

void 飲食コマンド表示(GameRoot& g);

// One of the three list buttons.
void h_eatcmd(GameRoot& g, const stage::Event& event);

// Draws a page of the foods in `list用データ`.
void 飲食リスト表示(GameRoot& g, int page);

// Asks how many of the food at `index` of the whole list.
void 飲食サブウィンドウ表示(GameRoot& g, int index);
void h_増やす(GameRoot& g, const stage::Event& event);
void h_減らす(GameRoot& g, const stage::Event& event);

void h_eat_back(GameRoot& g, const stage::Event& event);
void 飲食終了処理(GameRoot& g);

}  // namespace body
