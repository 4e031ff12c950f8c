// What each kind of action takes out of the four meters. The temperature and her condition give the
// base amounts, and every kind adds its own.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/list.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/turn/status.h"
#include "game/world/stamina.h"

namespace turn {
namespace {

using core::rnd;
using core::sg2;

// What one action takes from each meter. A member can be negative, as sleep is in the hot rows
// below, and then the cost works against the drain.
struct Cost {
    double stamina;
    double sleep;
    double moisture;
    double hygiene;
};

// From -7 and below to 5 and above. Heat drains her but keeps her awake; cold makes her sleepy.
constexpr Numbered<Cost, -7, 5> cost_by_temperature{{{
    {4, 5, 0, 0},      // -7
    {3, 4, 0, 0},      // -6
    {2, 3, 0, 0},      // -5
    {1, 2, 0, 0},      // -4
    {1, 1, 0, 0},      // -3
    {0.5, 0.5, 0, 0},  // -2
    {0, 0, 0, 0},      // -1
    {0, 0.5, 0, 0},    // 0
    {0, 0.5, 0, 0},    // 1
    {0, 0.5, 0, 0},    // 2
    {1, -0.5, 2, 1},   // 3
    {2, -1, 3, 2},     // 4
    {4, -1.5, 5, 3},   // 5
}}};

// Concentrating also pays back a point of the sleepiness that spending heart has banked.
Cost base_cost(GameRoot& g) {
    // The clamp keeps the index inside the table: a felt temperature of 9 reads the row for 5, and
    // -12 the row for -7.
    Cost cost = cost_by_temperature[std::clamp(g.g_温度arr.felt, -7, 5)];
    // This changes g, so it must run once per action. A second call for the same action would pay
    // back two points and charge two of sleep.
    if (g.g_睡眠蓄積値 > 0 && base::is_one_of(g.感情, Emotion::集中, Emotion::覚醒)) {
        --g.g_睡眠蓄積値;
        cost.sleep += 1;
    }
    // The cold is asked first and hides the poison here: with both, moisture rises by 1 and not by
    // 5.
    if (g.風邪フラグ) {
        cost.moisture += 1;
    } else if (g.毒フラグ) {
        cost.moisture += 4;
    }
    if (g.今の地形 == Terrain::forest) cost.hygiene += 1;
    return cost;
}

// The sign of the factor picks the rule. A negative one multiplies the amount, a positive one adds
// that share of the current meter, and 0 leaves the amount as it is. With an amount of 4 and a
// meter of 200, -1.5 gives 6 and 0.05 gives 4 + 10 = 14.
double with_mood(double amount, double factor, double meter) {
    if (factor < 0) return sg2(amount * -factor);
    if (factor > 0) return sg2(amount + meter * factor);
    return amount;
}

// A stamina cost as her emotion, a storm, a cold and poison make it.
double stamina_cost(const GameRoot& g, double amount, int storm) {
    // The mood works on the action's own amount alone; storm, cold and poison are added afterwards
    // and are not scaled. With no mood, an amount of 5, a storm of 2, a cold share of 0.02 of 130
    // stamina (2.6, floored to 2) and 3 for poison make 12.
    const double felt = with_mood(amount, g.g_感情効果obj.体力消費, g.体力);
    return sg2(felt + storm + std::floor(g.風邪による体力消費割合 * g.体力) + g.毒による体力消費量);
}

// Most actions bear a random part of a storm.
double stamina_cost(GameRoot& g, double amount) {
    // This overload spends a draw. Callers that must not draw use the one above and pass the storm
    // themselves.
    return stamina_cost(g, amount, core::rnd3(g, g.嵐の体力消耗量));
}

double sleep_cost(const GameRoot& g, double amount) {
    return with_mood(amount, g.g_感情効果obj.睡眠消費, g.睡眠);
}

double moisture_cost(const GameRoot& g, double amount) {
    return with_mood(amount, g.g_感情効果obj.潤い消費, g.渇き);
}

double hygiene_cost(const GameRoot& g, double amount) {
    return with_mood(amount, g.g_感情効果obj.衛生消費, g.衛生);
}

double in_rain(const GameRoot& g, double relief) {
    return g.天候 == Weather::rain ? relief : 0;
}

// The members of each list below are evaluated in order, which fixes the order of the draws.

Cost exploring(GameRoot& g, Cost cost) {
    // The strategy's extra goes in before the mood is applied, so the mood scales it too.
    if (g.g_strat == Strategy::surveying) {
        cost.stamina += 2;
        cost.moisture += 0.5;
        cost.hygiene += 0.5;
    } else if (base::is_one_of(g.g_strat, Strategy::materials, Strategy::food)) {
        cost.stamina += 1;
        cost.sleep += 0.5;
    }
    // In heat of 5 or more the sleep cost would be -1.5 + 1 = -0.5, so the lower bound turns it
    // into 0.5. Moisture and hygiene have no bound: at a felt 1 without mood, rain makes the
    // moisture cost 1 - 2.5 = -1.5.
    return {.stamina = std::max(stamina_cost(g, cost.stamina + 2), 0.5),
            .sleep = std::max(sleep_cost(g, cost.sleep + 1), 0.5),
            .moisture = moisture_cost(g, cost.moisture + 1) - in_rain(g, 2.5),
            .hygiene = hygiene_cost(g, cost.hygiene + 0.2) - in_rain(g, 0.5)};
}

Cost travelling(GameRoot& g, const Cost& cost) {
    return {.stamina = std::max(stamina_cost(g, cost.stamina + 3), 1.0),
            .sleep = std::max(sleep_cost(g, cost.sleep + 1), 1.0),
            .moisture = moisture_cost(g, cost.moisture + 3) - in_rain(g, 2),
            .hygiene = hygiene_cost(g, cost.hygiene + 0.5) - in_rain(g, 0.5)};
}

Cost shouting(GameRoot& g, const Cost& cost) {
    // The explicit 0 picks the overload without a storm draw, so a shout bears no storm and the
    // first draw is the one for its own stamina.
    return {.stamina = std::max(stamina_cost(g, cost.stamina + 4 + rnd(g, 3), 0), 1.0),
            .sleep = std::max(sleep_cost(g, cost.sleep + rnd(g, 3)), 1.0),
            .moisture = std::max(moisture_cost(g, cost.moisture + rnd(g, 5)), 1.0),
            .hygiene = hygiene_cost(g, cost.hygiene + 0.5) - in_rain(g, 0.1)};
}

Cost fishing(const GameRoot& g, const Cost& cost) {
    const auto rained_on = [&g](double amount) {
        // Rain leaves a fifth of the cost instead of subtracting a fixed relief, so it cannot turn
        // a positive cost negative.
        return g.天候 == Weather::rain ? sg2(amount * 0.2) : amount;
    };
    // The factors of 5 and 3 multiply the temperature's base as well, and the storm is borne in
    // full. At a felt -1 with no mood, storm or illness this gives 25 stamina, 20 sleep and 12
    // each of moisture and hygiene.
    return {.stamina = stamina_cost(g, (cost.stamina + 5) * 5, g.嵐の体力消耗量),
            .sleep = std::max(sleep_cost(g, (cost.sleep + 4) * 5), 10.0),
            .moisture = rained_on(moisture_cost(g, (cost.moisture + 4) * 3)),
            .hygiene = rained_on(hygiene_cost(g, (cost.hygiene + 4) * 3))};
}

Cost making(const GameRoot& g, const Cost& cost) {
    // Worked out first because hygiene depends on the final figure: a stamina cost of 37 adds 3 to
    // it. The item's 体力減少値 must be in g_object by now.
    const double stamina = std::max(stamina_cost(g, cost.stamina + g.g_object.体力減少値, 0), 1.0);
    return {.stamina = stamina,
            .sleep = 0,
            .moisture = 0,
            .hygiene = cost.hygiene + 0.5 + std::floor(stamina / 10)};
}

Cost checking_traps(GameRoot& g, const Cost& cost) {
    return {.stamina = stamina_cost(g, cost.stamina + 5 + rnd(g, 3)),
            .sleep = cost.sleep + 2,
            .moisture = cost.moisture + 2,
            .hygiene = cost.hygiene + 1};
}

Cost fighting(GameRoot& g, const Cost& cost) {
    // Only stamina feels the mood here. The rest is unbounded, so at 5 or more the sleep cost is
    // -1.5 + 1 = -0.5.
    return {.stamina = stamina_cost(g, cost.stamina + 1),
            .sleep = cost.sleep + 1,
            .moisture = cost.moisture + 2,
            .hygiene = cost.hygiene + 1};
}

Cost fleeing(GameRoot& g, const Cost& cost) {
    return {.stamina = stamina_cost(g, cost.stamina + rnd(g, 5)),
            .sleep = cost.sleep + 1,
            .moisture = cost.moisture + rnd(g, 2),
            .hygiene = cost.hygiene + rnd(g, 2)};
}

Cost fumbling(GameRoot& g, Cost cost) {
    // Neither mood, storm, cold damage nor poison damage counts here. The draws run stamina,
    // moisture, sleep, hygiene, which is not the order of the members, and swapping lines would
    // hand the draws to other meters.
    cost.stamina += rnd(g, 5);
    cost.moisture += rnd(g, 8);
    cost.sleep += rnd(g, 3);
    cost.hygiene += rnd(g, 3) / 10.0;
    return cost;
}

Cost cost_of(GameRoot& g, Exertion kind) {
    const Cost cost = base_cost(g);
    switch (kind) {
        case Exertion::探索:
            return exploring(g, cost);
        case Exertion::製作料理:
            return making(g, cost);
        case Exertion::移動:
            return travelling(g, cost);
        case Exertion::叫ぶ:
            return shouting(g, cost);
        case Exertion::釣り:
            return fishing(g, cost);
        case Exertion::罠確認:
            return checking_traps(g, cost);
        case Exertion::戦闘ターン:
            return fighting(g, cost);
        case Exertion::戦闘逃亡図る:
            return fleeing(g, cost);
        case Exertion::錯乱:
            return fumbling(g, cost);
    }
    return cost;
}

}  // namespace

void ステ減少(GameRoot& g, Exertion kind) {
    // All four costs are fixed before any meter falls, so the shares that with_mood and the cold
    // take are of the untouched meters.
    const Cost cost = cost_of(g, kind);
    体力減少(g, cost.stamina);
    // The order matters once both run out: lack of sleep takes a tenth of whatever stamina is left.
    if (kind == Exertion::錯乱) {
        渇き減少(g, cost.moisture);
        睡眠減少(g, cost.sleep);
    } else if (kind != Exertion::製作料理) {
        睡眠減少(g, cost.sleep);
        渇き減少(g, cost.moisture);
    }
    // This must precede 衛生低下, or the cost would be counted twice. With 3 left and a cost of 5 it
    // stores -2.
    if (kind == Exertion::探索) g.g_object.マイナス値 = g.衛生 - cost.hygiene;
    衛生低下(g, cost.hygiene);
    world::腹中チェック_val(g, cost.stamina);
}

}  // namespace turn
