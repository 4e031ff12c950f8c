/*
 * Lowers the meters and derives the abilities from their maxima. Exhausted sleep or moisture
 * passes its cost on to stamina, and the loss sets a flag that the stamina display reads.
 * Abilities go through illness, then mood, then equipment, each step building on the last.
 */
#include "game/turn/status.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/number.h"
#include "game/core/format.h"
#include "game/core/game_root.h"

namespace turn {
namespace {

// Each percentage is the share that remains, and rounding down waits for the end: 100 with 80 and
// 50 gives 40.
double after_illness(int maximum, std::initializer_list<int> percentages) {
    double value = maximum;
    for (const int percent : percentages) value *= percent / 100.0;
    return std::floor(value);
}

double after_hallucination(int maximum, int percent) {
    return std::floor(maximum * percent / 100.0);
}

void 攻守算出(GameRoot& g) {
    g.攻撃力 = std::max(base::to_int(g.腕力 + g.武器攻撃付加 + g.防具攻撃付加), 1);
    g.守備力 = std::max(g.武器防御付加 + g.防具防御付加, 0);
    // Adds to the agility in place, so it must be freshly derived; a second call would count the
    // equipment twice.
    g.敏捷性 = std::max(g.敏捷性 + g.武器敏捷性付加 + g.防具敏捷性付加, 1.0);
}

}  // namespace

void 体力減少(GameRoot& g, double amount) {
    g.体力 = std::max(base::to_int(g.体力 - core::sg2(amount)), 0);
    g.g_消費体力 += base::floor_int(amount);
    g.g_object.体力減少 = true;
}

void 睡眠減少(GameRoot& g, double amount) {
    g.睡眠 -= core::sg2(amount);
    if (g.睡眠 >= 0) return;
    g.睡眠 = 0;
    // Costs a tenth of the present stamina, not of the maximum: 5 out of 55.
    体力減少(g, std::floor(g.体力 * 0.1));
}

void 渇き減少(GameRoot& g, double amount) {
    g.渇き -= core::sg2(amount);
    // Must come before the clamp, which wipes out the deficit. A deficit of 3 costs 7.5, rounded
    // to 8.
    if (g.渇き < 0) 体力減少(g, base::round_half_up(base::to_int(-g.渇き) * 2.5));
    g.渇き = std::clamp<double>(g.渇き, 0, g.最大渇き);
}

void 衛生低下(GameRoot& g, double amount) {
    g.衛生 = std::clamp<double>(g.衛生 - core::sg2(amount), 0, g.最大衛生);
}

void ステータス影響算出(GameRoot& g) {
    const double strength = after_illness(g.最大腕力, {g.風邪による腕力減少値, g.腹痛による腕力減少値,
                                                       g.毒による腕力減少値, g.幻覚による腕力減少値});
    const double agility = after_illness(g.最大敏捷性, {g.風邪による敏捷性減少値, g.腹痛による敏捷性減少値,
                                                        g.毒による敏捷性減少値, g.幻覚による敏捷性減少値});
    const double dexterity = after_hallucination(g.最大器用さ, g.幻覚による器用さ減少値);
    const double cooking = after_hallucination(g.最大料理の腕, g.幻覚による料理の腕減少値);

    const EmotionEffect& mood = g.g_感情効果obj;
    g.腕力 = base::round_half_up(strength * mood.腕力);
    g.敏捷性 = base::round_half_up(agility * mood.敏捷性);
    g.器用さ = base::round_half_up(dexterity * mood.器用さ);
    g.料理の腕 = base::round_int(cooking * mood.料理の腕);
    攻守算出(g);
}

}  // namespace turn
