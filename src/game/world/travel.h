// A journey to a neighbouring cell, walked step by step in two halves. Routes that she has walked
// are remembered for a while, which makes them shorter.
#pragma once

struct GameRoot;

namespace world {

// Sets out for `移動先`.
void 移動開始(GameRoot& g);

// One step.
void 進む(GameRoot& g);

// Gives up and returns to the cell of departure.
void 戻る(GameRoot& g);

// The daily fading of the route memory.
void 移動記憶減少(GameRoot& g);

// Draws the travel panel, once it has been explained, for the steps walked so far.
void 移動参考情報作成表示(GameRoot& g, double progress);

}  // namespace world
