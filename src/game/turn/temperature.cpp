/*
 * Works out small whole-number temperatures from terrain, weather, time of day, disaster, food and
 * gear. 温度算出 stores the parts and their sum in `g_温度arr`; the display and the figures for camp and
 * bath read that record, so it must be refreshed first. Camp and bath start again from the parts,
 * because facilities change each part differently and clothing counts in only one of them.
 */
#include "game/turn/temperature.h"

#include <algorithm>
#include <array>

#include "base/list.h"
#include "base/number.h"
#include "game/body/slots.h"
#include "game/core/game_root.h"
#include "game/core/table.h"
#include "game/world/facilities.h"

namespace turn {
namespace {

struct Climate {
    int cold;
    int cold_at_night;  // on top of that
    int shade;          // taken off the warmth of a clear sky
};
constexpr ByTerrain<Climate> climates{{{
    {0, 1, 0},  // landing point
    {0, 0, 0},  // grassland
    {0, 0, 1},  // forest
    {1, 0, 0},  // mountains
    {0, 1, 0},  // beach
    {2, 2, 2},  // ruins
}}};
constexpr ByWeather<int> sunshine{{3, 1, 0, 0}};

struct Band {
    // The lowest felt temperature that still belongs to the band.
    int from;
    std::string_view name;
};
// In the order of the icon's frames.
constexpr std::array<Band, 6> bands{
    {{4, "極暑"}, {3, "暑"}, {0, "快適"}, {-1, "涼"}, {-3, "寒"}, {-10, "極寒"}}};

// The next three tables go by the level of the facility in use; 0 is none.
struct Shelter {
    double less_cold;
    double less_wet;
    int less_heat;
};
constexpr std::array<Shelter, 8> shelters{
    {{0, 0, 0}, {0, 1, 1}, {0, 2, 1}, {0.5, 1, 1}, {0.5, 2, 2}, {0.5, 2, 1}, {1, 2, 1}, {1.5, 2, 2}}};
struct Fire {
    double at_camp;
    int at_bath;
};
constexpr std::array<Fire, 4> fires{{{0, 0}, {1.5, 1}, {1.5, 1}, {2.5, 2}}};
constexpr std::array<double, 4> bed_warmth{0, 1, 2, 2.5};

constexpr int warmest_comfortable = 2;

const ItemMasterRecord& worn(const GameRoot& g, Slot slot) {
    return g.アイテムマスタ[body::equipped_id(g, slot)];
}

// Food counts only while its timer has minutes left; a leftover level is ignored.
int running_level(const FoodTimer& timer) {
    return timer.分 > 0 ? timer.lv : 0;
}

// The causes add up: a rainy, stormy night in the ruins gives 2 + 1 + 4 + 1 = 8.
int cold(const GameRoot& g) {
    const Climate& climate = climates[g.今の地形];
    int cold = climate.cold;
    if (g.天候 == Weather::rain) cold += 1;
    if (g.g_時間帯 == TimeBand::night) cold += 2 + climate.cold_at_night;
    if (g.災害 == Disaster::storm) cold += 1;
    return cold;
}

int wetness(const GameRoot& g) {
    if (g.天候 != Weather::rain) return 0;
    int wetness = g.g_時間帯 == TimeBand::night ? 2 : 1;
    if (g.今の地形 == Terrain::forest) wetness -= 1;
    // Rain protection of armour and weapon adds up but can't go below dry. Night rain in the
    // forest gives 2 - 1 = 1, and one point of protection brings it to 0.
    return std::max(wetness - worn(g, Slot::armour).雨防御効果 - worn(g, Slot::weapon).雨防御効果, 0);
}

int warmth(const GameRoot& g) {
    int warmth = running_level(g.g_飲食温まり) - running_level(g.g_飲食寒さ);
    if (g.g_時間帯 == TimeBand::day) warmth += sunshine[g.天候];
    if (g.災害 == Disaster::drought) warmth += 1;
    if (g.天候 == Weather::clear) warmth -= climates[g.今の地形].shade;
    if (base::is_one_of(g.天候, Weather::clear, Weather::sunny)) {
        // The held item can shade her under a clear or sunny sky; a negative level is taken as
        // none.
        warmth -= std::max(worn(g, Slot::weapon).prev_overheat_lv, 0);
    }
    return std::max(warmth, 0);
}

// Being soaked costs two points on top of the wetness: a wetness of 1 gives -3.
int soaked(double wetness) {
    return base::ceil_int(-wetness - 2);
}

}  // namespace

void 温度算出(GameRoot& g) {
    Temperature& now = g.g_温度arr;
    now = {.warmth = warmth(g), .cold = cold(g), .wetness = wetness(g), .clothing = g.防寒値 / 10};
    // Needs the new parts, so it can't be set in the same initializer.
    now.felt = now.warmth + now.clothing - now.cold - now.wetness;
}

// Takes the first band whose start isn't above the felt temperature, and the last band for
// anything lower. A felt temperature of 1 gives index 2, "快適", and so frame 3, as frames count
// from 1.
void 温度表示(GameRoot& g) {
    int band = 0;
    while (band + 1 < base::count(bands) && g.g_温度arr.felt < bands[band].from) ++band;
    stage::Element& panel = g.win_main["mc_mainstat"];
    panel["ic_temp.tf_name"].set_text(std::string(bands[band].name));
    panel["ic_temp.mc_icon"].go_to(band + 1);
    panel["ic_temp_up"].set_visible(g.g_飲食温まり.分 > 0);
    panel["ic_temp_down"].set_visible(g.g_飲食寒さ.分 > 0);
}

int 拠点温度算出(const GameRoot& g) {
    const Temperature& outside = g.g_温度arr;
    const bool raining = g.天候 == Weather::rain;
    const int shelter_level = world::level_in_use(g, FacilityKind::シェルター);
    const Shelter& shelter = shelters.at(shelter_level);
    const double cold = std::max(outside.cold - shelter.less_cold, 0.0);
    // The shelter keeps off wetness only while it rains.
    const double wet = std::max(outside.wetness - (raining ? shelter.less_wet : 0), 0.0);

    // She does without a fire or a bed that would make it too hot.
    double balance = outside.warmth - cold - wet;
    for (const double heat : {fires.at(world::level_in_use(g, FacilityKind::たき火)).at_camp,
                              bed_warmth.at(world::level_in_use(g, FacilityKind::ベッド))}) {
        // The fire is tried before the bed. From a balance of 0, a fire of 1.5 is used, but a bed
        // of 1 would then make 2.5 and is left out.
        if (balance + heat <= warmest_comfortable) balance += heat;
    }

    // In rain without a shelter, fire and bed are of no use and wetness alone decides.
    int felt = raining && shelter_level == 0 ? soaked(wet) : base::ceil_int(balance);
    if (felt > warmest_comfortable) felt -= shelter.less_heat;
    // Clothing comes last, so it neither rules out a heat source nor triggers the shelter's
    // cooling.
    return felt + outside.clothing;
}

int 入浴温度算出(const GameRoot& g) {
    constexpr int hot_spring = 3;
    const Temperature& outside = g.g_温度arr;
    const int balance = outside.warmth - outside.cold - outside.wetness;
    int felt = g.天候 == Weather::rain ? soaked(outside.wetness) : balance;
    const int fire = world::level_in_use(g, FacilityKind::たき火);
    if (fire > 0 && felt <= warmest_comfortable) {
        // The fire starts from the plain balance even in rain, which also lifts the penalty for
        // being soaked. A balance of -2 feels like -3 in rain with a wetness of 1; a level 1 fire
        // makes it -1. Heating stops at the comfortable limit.
        felt = std::min(balance + fires.at(fire).at_bath, warmest_comfortable);
    }
    // A hot spring sets a lower bound, whatever the weather or the fire.
    if (world::level_in_use(g, FacilityKind::シャワー) == hot_spring)
        felt = std::max(felt, warmest_comfortable);
    return felt;
}

}  // namespace turn
