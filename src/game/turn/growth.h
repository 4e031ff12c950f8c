// The heroine grows by doing things. What a rise costs adapts from day to day: an ability that keeps
// rising gets cheaper and a neglected one dearer.
#pragma once

#include <string>

struct GameRoot;

namespace turn {

enum class Stat { 体力, 腕力, 敏捷性, 器用さ, 料理の腕, heart };

// Adds experience. Returns the stat's name when its maximum rose, else the empty text.
std::string ステータスアップ(GameRoot& g, Stat stat, int amount);

// The experience that the next rise costs; 0 for the heart, which has its own rule.
int 必要exp算出(const GameRoot& g, Stat stat);

// The daily adaptation.
void 成長率更新(GameRoot& g);

}  // namespace turn
