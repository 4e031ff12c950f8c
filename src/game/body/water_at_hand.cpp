/*
 * Turns the sources found in her cell, or the water facility in use, into a water quality, with
 * none for nothing usable. The list of finds feeds the choice of a spring or lake, while the
 * facility is judged by its level alone.
 */
#include "game/body/water_at_hand.h"

#include "base/list.h"
#include "game/core/game_root.h"
#include "game/world/facilities.h"
#include "game/world/island.h"

namespace body {

std::vector<SpecialTerrain> found_sources(const GameRoot& g) {
    std::vector<SpecialTerrain> found;
    for (const int pointer : g.g_特殊地形pointer_arr) {
        const auto& sources = g.g_水源地点[world::here_id(g)];
        // A pointer past the end of this cell's sources is skipped.
        if (base::has_index(sources, pointer)) found.push_back(sources[pointer].特殊地形id);
    }
    return found;
}

SpecialTerrain best_found_source(const GameRoot& g) {
    const std::vector<SpecialTerrain> found = found_sources(g);
    for (const SpecialTerrain source : {SpecialTerrain::spring, SpecialTerrain::lake}) {
        if (base::contains(found, source)) return source;
    }
    return SpecialTerrain::none;
}

WaterQuality source_quality(SpecialTerrain source) {
    if (source == SpecialTerrain::spring) return WaterQuality::clear;
    return source == SpecialTerrain::lake ? WaterQuality::muddy : WaterQuality::none;
}

WaterQuality facility_quality(const GameRoot& g) {
    constexpr Numbered<WaterQuality, 1, 3> by_level{
        {WaterQuality::muddy, WaterQuality::clear, WaterQuality::clean}};
    const int level = world::level_in_use(g, FacilityKind::採水設備);
    // Level 2 gives clear water; a level outside 1 to 3 gives none.
    return by_level.has(level) ? by_level[level] : WaterQuality::none;
}

}  // namespace body
