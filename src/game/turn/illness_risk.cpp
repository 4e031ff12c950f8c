// The values and chances that lead to an illness, and their bounds.
#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "game/body/slots.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/turn/illness.h"

namespace turn {
namespace {

// Resistance lets both sink further, and so keeps the illness further off.
template <class Chance>
void hold_above_floor(double& value, Chance& chance, int floor, int resistance) {
    // With a floor of -20 and a resistance of 5, the value may sink to -25.
    value = std::max<double>(value, floor - resistance);
    // The chance gets only half the resistance, rounded down: in the same case it stops at -20 - 2
    // = -22. It has its own type because the chance of hallucination is an int and the others are
    // doubles.
    chance = std::max<Chance>(chance, floor - base::floor_int(resistance / 2.0));
}

// Resistance plays no part here: the cap is the same for value and chance.
void hold_below_cap(double& value, double& chance, double cap) {
    value = std::min(value, cap);
    chance = std::min(chance, cap);
}

// Loneliness takes away the protection that negative numbers give.
void lift_to_zero(GameRoot& g) {
    // Whichever illness was being checked, all of these are lifted together; the int `g_幻覚p` can't
    // join a list of double pointers.
    for (double* number : {&g.風邪値, &g.風邪確率, &g.腹痛値, &g.腹痛確率, &g.幻覚値})
        *number = std::max(*number, 0.0);
    g.g_幻覚p = std::max(g.g_幻覚p, 0);
}

// Comfort mends a cold and chill feeds it.
double chill(const GameRoot& g, Exposure action) {
    // A balance of -5 gives 4, one of -1 gives 0.2, and 0 gives -1, which is recovery.
    static constexpr Numbered<double, -5, 0> by_balance{{4, 2, 1, 0.5, 0.2, -1}};
    const Temperature& now = g.g_温度arr;
    int wetness = now.wetness;
    // A bath in the rain replaces the stored wetness, so the rain protection of worn gear doesn't
    // count.
    if (action == Exposure::入浴 && g.天候 == Weather::rain) wetness = g.今の地形 == Terrain::forest ? 1 : 2;
    const int balance = now.warmth + now.clothing - now.cold - wetness;
    // Balances from 1 to 8 count as 0 and those from -10 to -6 as -5; further out there is no
    // change at all.
    return balance > 8 || balance < -10 ? 0 : by_balance[std::clamp(balance, -5, 0)];
}

// Expects a positive chill, since the factors would also multiply a recovery. With a chill of 2,
// 罠確認 gives 4, or (2 + 1) * 2 = 6 if she already has a cold.
double chill_of_action(const GameRoot& g, Exposure action, double chill) {
    const auto if_ill = [&g](int more) { return g.風邪フラグ ? more : 0; };
    const int turns = g.g_object.総ターン数;
    switch (action) {
        case Exposure::探索:
        case Exposure::移動:
            return chill + if_ill(1);
        case Exposure::戻る:
        case Exposure::水汲み:
            return chill * 4;
        case Exposure::戦闘終了:
            return chill + if_ill(2 * turns) + 2 * turns;
        case Exposure::罠確認:
            return (chill + if_ill(1)) * 2;
        case Exposure::釣り:
            return (chill + if_ill(10)) * 4;
        case Exposure::入浴:
            return chill + if_ill(2);
    }
    return chill;
}

}  // namespace

// Applies the floor alone, without the cap, the test of the day or the effect of loneliness.
void floor_stomach_ache(GameRoot& g) {
    hold_above_floor(g.腹痛値, g.腹痛確率, core::_腹痛限界値, g.腹痛抵抗値);
}

// Through day 3 nothing is bounded. Loneliness comes last, so that it overrides a negative floor.
void 病気閾値チェック(GameRoot& g, Illness illness) {
    if (g.日数 <= 3) return;
    if (illness == Illness::cold) {
        hold_above_floor(g.風邪値, g.風邪確率, core::_風邪限界値, g.風邪抵抗値);
        hold_below_cap(g.風邪値, g.風邪確率, core::_風邪上限値);
    } else if (illness == Illness::stomach_ache) {
        floor_stomach_ache(g);
        hold_below_cap(g.腹痛値, g.腹痛確率, core::_腹痛上限値);
    } else if (illness == Illness::hallucination) {
        hold_above_floor(g.幻覚値, g.g_幻覚p, core::_幻覚限界値, g.g_幻覚抵抗値);
    }
    if (g.感情 == Emotion::寂しい) lift_to_zero(g);
}

// Returns true if the action chilled her, false if the cold eased or stayed as it was.
bool 風邪値増減(GameRoot& g, Exposure action) {
    double change = chill(g, action);
    if (change <= 0) {
        g.風邪値 += change;
        g.風邪確率 += change;
        return false;
    }
    change = chill_of_action(g, action, change);
    if (g.g_gameinfo.hard_mode) change = core::sg2(change * g.m_hardmode_adj_p.dis);
    g.風邪値 += change;

    // Armour slows the chance but not the value, which has already grown by the full change. With
    // a change of 4 and a factor of 0.5 the value gains 4 and the chance 2. A factor of 0 means
    // that the armour has no such effect, and in the bath it doesn't count.
    const double armour_factor = g.アイテムマスタ[body::equipped_id(g, Slot::armour)].風邪p増加量低減p;
    if (action != Exposure::入浴 && armour_factor != 0) change *= armour_factor;
    g.風邪確率 = core::sg2(g.風邪確率 + change);
    病気閾値チェック(g, Illness::cold);
    return true;
}

// Hard mode scales the pair only if neither is negative, so relief keeps its normal size.
void 幻覚増減(GameRoot& g, int chance, int value) {
    if (g.g_gameinfo.hard_mode && chance >= 0 && value >= 0) {
        chance = base::to_int(chance * g.m_hardmode_adj_p.dis);
        value = base::to_int(value * g.m_hardmode_adj_p.dis);
    }
    g.g_幻覚p += chance;
    g.幻覚値 += value;
    病気閾値チェック(g, Illness::hallucination);
}

}  // namespace turn
