/*
 * Moves the scales for food, divination and rest without going through an emotion check. Most
 * changes are a share of a scale's own magnitude, worked out by the two helpers; the rest pass
 * fixed amounts to raise and lower. What she feels is not altered here.
 */
#include "game/mind/intensity.h"

#include "game/core/game_root.h"
#include "game/mind/scales.h"

namespace mind {
namespace {

using enum Scale;

void raise_by_share(GameRoot& g, std::initializer_list<Scale> scales, double share, double factor = 1) {
    for (const Scale scale : scales) raise(g, scale, magnitude(g, scale) * share * factor);
}

void lower_by_share(GameRoot& g, std::initializer_list<Scale> scales, double share, double factor = 1) {
    for (const Scale scale : scales) lower(g, scale, magnitude(g, scale) * share * factor);
}

}  // namespace

void 飲食による感情効果適用(GameRoot& g, FoodMood kind, int level) {
    // Other levels have no effect on the mood.
    if (level != 1 && level != 2) return;
    const double share = 0.3 * level;
    if (kind == FoodMood::高揚) {
        raise_by_share(g, {穏やか, 錯乱}, share);
        lower_by_share(g, {孤独}, share);
    } else {
        // Calm has its own, smaller share: at level 2 it rises by 0.5 of its magnitude, while the
        // scales below fall by 0.6.
        raise_by_share(g, {穏やか}, 0.25 * level);
        lower_by_share(g, {錯乱, 必死, 退屈, 野性, 慎重, 孤独}, share);
    }
}

void 製作による感情効果適用(GameRoot& g, Omen omen) {
    constexpr double share = 0.5;
    if (omen == Omen::up) {
        // The relief factor applies to a good omen alone; a bad one works at the plain share.
        raise_by_share(g, {穏やか}, share, relief_factor(g));
        lower_by_share(g, {錯乱, 孤独}, share, relief_factor(g));
    } else {
        lower_by_share(g, {穏やか}, share);
        raise_by_share(g, {錯乱, 慎重, 孤独}, share);
    }
    // Applies whichever way the omen went.
    lower(g, 野性, g.g_object.nature_minus_val);
}

void 休憩時リスクによる感情強度変化(GameRoot& g, int risk) {
    // A risk of 3 moves both scales by 6 before their factors, and a risk of 0 by nothing.
    lower(g, 穏やか, 2 * risk * g.g_f.穏やか_m);
    raise(g, 慎重, 2 * risk * g.g_f.慎重_p);
}

void 休憩時の野生化低下(GameRoot& g) {
    constexpr double share = 0.1;
    if (g.g_使用設備obj.たき火.id != 0)
        lower(g, 野性, magnitude(g, 野性) * share * g.g_f.野性_m * relief_factor(g));
    // Independent of the fire: without a bed and armour the wildness rises, even in a rest where
    // the fire has just lowered it.
    if (g.g_使用設備obj.ベッド.id == 0 && g.g_object.防具無し) raise_by_share(g, {野性}, share, g.g_f.野性_p);
}

void 連続行動判定値リセット(GameRoot& g) {
    g.g_連続行動obj = {};
}

}  // namespace mind
