// The ways in which food, divination and rest move the scales beneath the emotions directly.
#pragma once

struct GameRoot;

namespace mind {

enum class FoodMood { 落着, 高揚 };
void 飲食による感情効果適用(GameRoot& g, FoodMood kind, int level);

enum class Omen { up, down };
void 製作による感情効果適用(GameRoot& g, Omen omen);

// Bathing or the toilet at risk: the grade of the ambush risk times its certainty.
void 休憩時リスクによる感情強度変化(GameRoot& g, int risk);

void 休憩時の野生化低下(GameRoot& g);

// Waking clears the counters of repeated actions.
void 連続行動判定値リセット(GameRoot& g);

}  // namespace mind
