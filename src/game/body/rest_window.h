// The rest window: the facilities at her cell, how warm and how safe resting there feels, and the
// choice between sleeping, washing and the toilet.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace body {

void 休憩コマンド表示(GameRoot& g);

// The decide button of the sleep, washing or toilet panel.
void h_rest(GameRoot& g, const stage::Event& event);

void 休憩終了処理(GameRoot& g);

}  // namespace body
