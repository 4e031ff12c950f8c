// Going back to the last save after a death: free in the safety mode, otherwise paid in JK points.
#pragma once

#include <functional>

#include "stage/element.h"

struct GameRoot;

namespace results {

void h_btn_restart_fr_go(GameRoot& g, const stage::Event& event);
void restart_jkp(GameRoot& g);
void 終了時再開(GameRoot& g);

// At start-up: a paid restart that was asked for but not written back is asked again, and the run written
// back as the restart would have written it, before `then`. Without one, `then` follows at once.
void send_kept_restart(GameRoot& g, std::function<void()> then);

}  // namespace results
