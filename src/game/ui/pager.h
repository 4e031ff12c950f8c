// Cuts a message script into the pages that the window shows one at a time.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace ui {

// Returns one line for each page. A text page holds as many whole lines as fit in three wrapped ones;
// a line that is longer than that is a page by itself, and so is every command and wait.
Script 切り分けくん(GameRoot& g, const Script& script);

}  // namespace ui
