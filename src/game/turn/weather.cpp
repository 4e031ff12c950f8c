#include "game/turn/weather.h"

#include <algorithm>
#include <array>

#include "base/list.h"
#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/ids.h"
#include "game/world/facilities.h"
#include "game/world/island.h"
#include "game/world/sky.h"

namespace turn {
namespace {

// Percentages by the code of the weather. They add up to 100, though one may be negative.
using Weights = std::array<int, 4>;

// How far the facilities of her cell push the weather towards rain; a negative push is towards clear sky.
int rain_shift(const GameRoot& g) {
    int shift = 0;
    for (const PlacedFacility& placed : g.設置物リスト.at(world::here_id(g))) {
        for (const core::WeatherFacility& facility : core::天気影響アイテムデータ) {
            if (facility.id == placed.id) shift += facility.rain_shift;
        }
    }
    return std::clamp(shift, -60, 60);
}

// Gives one weather `amount` more, at the equal expense of the other three.
// Every amount is a multiple of 3.
Weights favour(Weights weights, Weather favoured, int amount) {
    for (int code = 0; code < base::count(weights); ++code) {
        weights[code] += code == base::code(favoured) ? amount : -amount / 3;
    }
    return weights;
}

Weather draw_weather(GameRoot& g, const Weights& weights) {
    return static_cast<Weather>(core::weighted_index(weights, core::rnd(g, 100)));
}

Weather draw_today(GameRoot& g, const Weights& weights) {
    constexpr int forecast_bias = 30;
    if (weights.at(base::code(g.g_仮の天候)) + forecast_bias > 100) return g.g_仮の天候;
    return draw_weather(g, favour(weights, g.g_仮の天候, forecast_bias));
}

int draw_sign_time(GameRoot& g, int sign) {
    constexpr int sunset = 1;
    constexpr int moon_halo = 9;
    if (sign == sunset) return core::日時分を分に(g.日数, 16, core::rnd(g, 120));
    if (sign == moon_halo) return core::日時分を分に(g.日数, 21, core::rnd(g, 120));
    return core::日時分を分に(g.日数, 12, core::rnd(g, 360));
}

void schedule_sky_sign(GameRoot& g) {
    g.g_kb_obj.f = false;
    const int chance = 30 + world::level_in_use(g, FacilityKind::見晴台) * 30 + (g.g_探索lv - 1) * 20;
    if (!core::chance(g, chance)) return;
    const std::vector<int> signs = world::kbid条件チェック(g);
    if (signs.empty()) return;
    const int sign = core::pick(g, signs);
    g.g_kb_obj = {.f = true, .id = sign, .t = draw_sign_time(g, sign)};
}

}  // namespace

void 天候設定(GameRoot& g) {
    g.g_前日の天候 = g.天候;
    const int shift = rain_shift(g);
    const Weights weights =
        favour({25, 25, 25, 25}, shift > 0 ? Weather::rain : Weather::clear, std::abs(shift));
    const Weather tomorrow = draw_weather(g, weights);
    g.天候 = draw_today(g, weights);

    const bool still_dry = g.g_前日の天候 == Weather::clear && g.天候 == Weather::clear &&
                           base::is_one_of(g.災害, Disaster::none, Disaster::drought);
    g.日照りフラグ = still_dry ? g.日照りフラグ + 1 : 0;
    if (g.災害 == Disaster::storm) g.天候 = Weather::rain;
    g.g_仮の天候 = tomorrow;
    schedule_sky_sign(g);
}

}  // namespace turn
