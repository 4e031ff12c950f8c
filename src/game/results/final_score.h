// Turns the running scores of an ended run into its final scores, in `g_sc`, and lists the bonuses
// that went into them, in `g_rader_obj`. The heroine's title is decided between the two halves.
#pragma once

struct GameRoot;

namespace results {

// Adjustments, growth, achievements and the speed of her escape.
void 終了時スコア算出1(GameRoot& g);

// The title's bonus, the last penalties, the cap and the total.
void 終了時スコア算出2(GameRoot& g);

// The JK points that the run earns, which the result screen's video offers once more.
int ゲーム終了時_jkp入手(GameRoot& g);

}  // namespace results
