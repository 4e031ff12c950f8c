// The way from a run's last page to its diary: the game-over screen, the wait for the server and
// the announcements of what the run earned.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace results {

void スコア画面オープン(GameRoot& g);
void gameover画面消去(GameRoot& g);
void h_btn_gotoresult_fr_go(GameRoot& g, const stage::Event& event);

// Waits for the reply to the result.
void after_gameover(GameRoot& g);

void 終了時mes表示準備(GameRoot& g);
void 入手アナウンス表示(GameRoot& g);  // the next announcement, or the scores after the last

}  // namespace results
