// Going back to the last save after a death: free in the safety mode, otherwise paid in JK points.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace results {

void h_btn_restart_fr_go(GameRoot& g, const stage::Event& event);
void restart_jkp(GameRoot& g);
void 終了時再開(GameRoot& g);

}  // namespace results
