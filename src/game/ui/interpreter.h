// The interpreter of a script's command pages. Commands of the game do not carry out their own
// after-effects: they write pages such as "*時間20" or "*fe_探索", which run here when their turn comes.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace ui {

// Runs the command page at `g_m_key`, and then moves past it or puts what it had to say in its place.
// A code or an argument that means nothing is passed over.
void イベント振分(GameRoot& g);

// Whether the page is a command that runs while the text before it is still being read.
bool runs_ahead(const ScriptLine& page);

}  // namespace ui
