// The water-drawing command: she picks a source, ticks the containers to fill and draws.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace body {

void 水汲みコマンド表示(GameRoot& g);

// A source button.
void h_watercmd(GameRoot& g, const stage::Event& event);

void 容器選択リスト表示(GameRoot& g, int page);

void h_water_back(GameRoot& g, const stage::Event& event);
void h_水汲み実行(GameRoot& g, const stage::Event& event);

}  // namespace body
