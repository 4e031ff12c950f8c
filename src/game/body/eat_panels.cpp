/*
 * Both panels are filled in two steps: a survey turns the game state into a small struct, and a
 * fill function writes that struct out as text. The stores are summed over the facilities at her
 * cell, while the water is taken from the ground first and then compared with the rain. The
 * surveys change nothing in the game state; fill_drink_panel is what leaves the flag and the
 * quality in `g_object`. While she is travelling, there are no stores and no water to show.
 */
#include "game/body/eat_panels.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/body/water_at_hand.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/turn/scene.h"
#include "game/world/island.h"

namespace body {
namespace {

// In whole percent, so that three stores of 30 come to exactly this.
constexpr int greatest_protection = 90;
constexpr int complete_protection = 100;

struct Stores {
    int against_rats = 0;
    int against_spoiling = 0;
    PlacedFacility best;  // id 0 for none
};

Stores survey_stores(const GameRoot& g) {
    if (turn::is_travelling(g)) return {};
    Stores stores;
    bool rat_proof = false;
    for (const PlacedFacility& facility : g.設置物リスト[world::here_id(g)]) {
        const ItemMasterRecord& item = g.アイテムマスタ[facility.id];
        if (item.rat_def_p <= 0) continue;
        stores.against_rats += base::round_int(item.rat_def_p * 100);
        stores.against_spoiling += base::round_int(item.food_limit_p * 100);
        rat_proof = rat_proof || item.rat_def_p == 1;

        // Until a best store is found, record 0 sets the level to beat. The level is read before
        // any replacement, so a facility that has just become the best does not also pass the
        // second test. Among equals the greatest 耐久 is kept: two stores of the same level with 40
        // and 70 left show 70.
        const int best_level = g.アイテムマスタ[stores.best.id].storage;
        if (item.storage > best_level) stores.best = facility;
        if (item.storage == best_level) stores.best.耐久 = std::max(stores.best.耐久, facility.耐久);
    }
    // Facilities that never beat record 0 in `storage` count for nothing, even though their
    // percentages have been added up.
    if (stores.best.id == 0) return {};
    // A single `rat_def_p` of 1 lifts the total to 100, whatever the others give. Without one,
    // four stores of 0.3 add up to 120 and are cut to 90. Spoiling has no such exception.
    stores.against_rats =
        rat_proof ? complete_protection : std::min(stores.against_rats, greatest_protection);
    stores.against_spoiling = std::min(stores.against_spoiling, greatest_protection);
    return stores;
}

std::string protection_text(int percent) {
    return base::cat(percent, " %", percent >= greatest_protection ? " (max)" : "");
}

struct OpenWater {
    std::string_view kind = "地形：";
    std::string_view name = "-";
    WaterQuality quality = WaterQuality::none;
    std::string_view undrinkable = "-";  // stands in for the name of the quality
};

// A facility makes the sea drinkable and a lake cleaner, but does nothing for a spring.
OpenWater water_on_the_ground(const GameRoot& g) {
    if (base::is_one_of(g.今の地形, Terrain::landing, Terrain::ruins)) return {};
    const bool beach = g.今の地形 == Terrain::beach;
    const SpecialTerrain source = beach ? SpecialTerrain::none : best_found_source(g);
    const ItemId facility = g.g_使用設備obj.採水設備.id;
    // The beach has to be tested by itself, since `source` is set to none there without a search.
    if (facility != 0 && (beach || source == SpecialTerrain::lake)) {
        return {.kind = "設備：", .name = g.アイテムマスタ[facility].name, .quality = facility_quality(g)};
    }
    if (beach) return {.name = "はまべ", .undrinkable = "海水"};
    if (source == SpecialTerrain::none) return {};
    return {.name = core::m_特殊地形名称obj[source], .quality = source_quality(source)};
}

OpenWater open_water(const GameRoot& g) {
    if (turn::is_travelling(g)) return {.kind = "移動中"};
    OpenWater water = water_on_the_ground(g);
    // Rain can raise the quality but never lower it, and it leaves the kind and name as they are.
    // Travelling has returned by now, so rain on the way does not count.
    if (g.天候 == Weather::rain) water.quality = std::max(water.quality, WaterQuality::rain);
    return water;
}

}  // namespace

void fill_storage_panel(GameRoot& g) {
    const Stores stores = survey_stores(g);
    const ItemMasterRecord& best = g.アイテムマスタ[stores.best.id];
    stage::Element& panel = g.win_main["mc_eat.mc_storage"];
    panel["tf_reduce1"].set_text(protection_text(stores.against_rats));
    panel["tf_reduce2"].set_text(protection_text(stores.against_spoiling));
    panel["tf_name"].set_text(best.id != 0 ? best.name : "無し");
    panel["tf_du"].set_text(best.id != 0 ? base::cat(stores.best.耐久, " / ", best.耐久) : "- / -");
}

void fill_drink_panel(GameRoot& g) {
    constexpr int usable = 1;
    constexpr int unusable = 2;
    const OpenWater water = open_water(g);
    const bool drinkable = water.quality != WaterQuality::none;
    // Both values are written on each fill, even when there is nothing to drink, so that water
    // from an earlier place does not stay noted.
    g.g_object.direct_drink_capable_flag = drinkable;
    g.g_object.direct_drink_quality_id = water.quality;

    stage::Element& panel = g.win_main["mc_eat.mc_drink"];
    panel["tf_type"].set_text(std::string(water.kind));
    panel["tf_name"].set_text(std::string(water.name));
    panel["tf_qu"].set_text(std::string(drinkable ? core::m_水質obj[water.quality] : water.undrinkable));
    panel["btn_drink"].go_to(drinkable ? usable : unusable);
}

}  // namespace body
