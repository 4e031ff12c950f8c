// Which command windows are visible. `g_gamestatus` names where the player is ("製作リスト"), with "b"
// in front while going back from there and "d" once something is decided. A handler records the state
// and calls `非表示処理` and `表示処理`, whose two tables hold every rule of hiding and showing.
#pragma once

#include <string_view>

struct GameRoot;

namespace ui {

// A state that has no rule changes nothing.
void 表示処理(GameRoot& g);
void 非表示処理(GameRoot& g);

// Put "b" or "d" in front of the state and call `非表示処理`.
void go_back(GameRoot& g);
void decide(GameRoot& g);

// Returns to the idle state of the scene.
void reset_gamestatus(GameRoot& g);

}  // namespace ui
