// How likely an ambush is, and its rolls.
#include "base/number.h"
#include "game/body/ambush.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/world/facilities.h"

namespace body {
namespace {

using core::rnd;

// The sides of the die that each terrain adds; 0 adds nothing.
constexpr ByTerrain<int> usual_terrain_dice{{20, 5, 10, 5, 5, 20}};
constexpr ByTerrain<int> bathing_terrain_dice{{10, 0, 5, 4, 0, 10}};
constexpr ByTerrain<int> toilet_terrain_dice{{10, 4, 5, 10, 2, 20}};

// By exploration level. The deeper she has gone the more animals there are, until the place is hers.
constexpr Numbered<double, 1, 6> level_factors{{1, 1.4, 2, 0.5, 0.5, 0.5}};

constexpr core::ByLevel<int> fire_cuts{{0, 2, 10, 20}};

int terrain_term(GameRoot& g, const ByTerrain<int>& dice) {
    return core::rnd3(g, dice[g.今の地形]);
}

// At the middle levels a die of its own, elsewhere a plain 1.
int relief_level_term(GameRoot& g) {
    constexpr Numbered<int, 1, 6> sides{{0, 10, 20, 0, 0, 0}};
    return sides[g.g_探索lv] > 0 ? rnd(g, sides[g.g_探索lv]) : 1;
}

int sum_of_terms(GameRoot& g, Ambushed during) {
    const bool night = g.g_時間帯 == TimeBand::night;
    int sum = 0;
    switch (during) {
        case Ambushed::drinking:
            return (night ? 20 : 5) + terrain_term(g, usual_terrain_dice);
        case Ambushed::bathing:
            return (night ? 20 : 5) + terrain_term(g, bathing_terrain_dice);
        case Ambushed::asleep:
            sum = 30 + rnd(g, 5 + g.日数 / 10);
            sum -= rnd(g, g.日数 / 10);
            sum += terrain_term(g, usual_terrain_dice);
            return sum + (night ? rnd(g, 30) : 0);
        case Ambushed::caught_short:
            sum = rnd(g, night ? 30 : 10);
            sum += rnd(g, 30);
            sum += relief_level_term(g);
            return sum + terrain_term(g, usual_terrain_dice);
        case Ambushed::on_the_toilet:
            sum = rnd(g, night ? 20 : 3);
            return sum + terrain_term(g, toilet_terrain_dice);
    }
    return sum;
}

}  // namespace

int base_ambush_chance(GameRoot& g, Ambushed during) {
    return base::to_int(sum_of_terms(g, during) * level_factors[g.g_探索lv]);
}

int guarded_chance(const GameRoot& g, int chance) {
    return chance - fire_cuts[world::level_in_use(g, FacilityKind::たき火)] - g.g_pre_inv_dp;
}

void roll_ambush(GameRoot& g, int chance) {
    g.g_object.襲撃 = core::chance(g, chance);
    if (!g.g_object.襲撃 && core::chance(g, chance)) world::calc_pre_inv(g, device_wear);
}

void roll_late_device_wear(GameRoot& g, int chance) {
    if (core::chance(g, chance - g.g_pre_inv_dp)) world::calc_pre_inv(g, device_wear);
}

}  // namespace body
