// What actions cost the heroine, and what her abilities come to. Nothing here redraws: the gauges
// move when the command's "%p" page is read.
#pragma once

struct GameRoot;

namespace turn {

// Each rounds its amount to two decimals. Running out of sleep or moisture costs stamina.
void 体力減少(GameRoot& g, double amount);
void 睡眠減少(GameRoot& g, double amount);
void 渇き減少(GameRoot& g, double amount);
void 衛生低下(GameRoot& g, double amount);

enum class Exertion { 探索, 製作料理, 移動, 叫ぶ, 釣り, 罠確認, 戦闘ターン, 戦闘逃亡図る, 錯乱 };

// Charges one action against the four meters.
void ステ減少(GameRoot& g, Exertion kind);

// Derives the abilities, attack and defence. Call it after changing a maximum, an illness penalty,
// the emotion or the equipment.
void ステータス影響算出(GameRoot& g);

}  // namespace turn
