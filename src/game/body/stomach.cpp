/*
 * Queues digestion in two parallel lists and builds up stomach ache.
 */
#include "game/body/stomach.h"

#include <algorithm>
#include <cmath>

#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/turn/illness.h"

namespace body {

void queue_digestion(GameRoot& g, double burnable, double lasting, int minutes) {
    // Rounded up, so even a fraction counts as 1.
    g.g_腹中arr.push_back({.val = std::ceil(burnable), .t = minutes});
    g.g_絶対腹中arr.push_back({.val = std::ceil(lasting), .t = minutes});
}

std::string upset_stomach(GameRoot& g, double rise) {
    constexpr double most_when_wild = 20;
    g.腹痛値 += rise;
    g.g_称号関連obj.累計腹痛値 += rise;
    // Rolled before the limit and the onset below, so the rumble depends on the chance as the
    // caller raised it.
    const bool rumbles = g.腹痛確率 > 0 && core::chance(g, 30);
    if (g.感情 == Emotion::野生化) {
        g.腹痛値 = std::min(g.腹痛値, most_when_wild);
        g.腹痛確率 = std::min(g.腹痛確率, most_when_wild);
    }
    turn::病気発生判定(g, Illness::stomach_ache);
    return rumbles ? "「・・・お腹がゴロゴロ鳴ってる。」" : "";
}

double illness_factor(const GameRoot& g) {
    return g.g_gameinfo.hard_mode ? g.m_hardmode_adj_p.dis : 1;
}

}  // namespace body
