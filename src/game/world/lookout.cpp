/*
 * Rolls what she sights from a height and returns it as script pages. disc_sp_make turns her
 * terrain, the sight level and the visibility into one chance, then checks her own cell and the
 * rings that the level reaches, each ring with its own offset. A checked cell goes through the
 * lake roll and then the hut roll, and a hit becomes both a page and a backlog line.
 */
#include "game/world/lookout.h"

#include <algorithm>
#include <array>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/table.h"
#include "game/events/backlog.h"
#include "game/turn/disaster.h"
#include "game/ui/trace.h"
#include "game/world/exploration.h"
#include "game/world/island.h"
#include "game/world/neighbours.h"

namespace world {
namespace {

// By inland terrain and sight level.
constexpr Table<Terrain, Numbered<int, 1, 3>, 1, 3> base_chances{
    {{{{60, 100, 100}}, {{20, 60, 100}}, {{80, 80, 100}}}}};

struct Visibility {
    double factor;
    const char* line;
};

constexpr ByWeather<Visibility> weather_visibility{{{
    {2, "とても晴れ渡っていて見晴らしが非常に良い。"},
    {1, "晴れ渡っていて見晴らしが良い。"},
    {0.5, "くもっていて見晴らしが良くない。"},
    {0.1, "雨で見晴らしが悪い。"},
}}};

// The rings that a sight level covers, and what each adds to the chance.
struct Reach {
    int level;
    Ring (*ring)(Cell);
    int offset;
};

// Levels are matched exactly and not added up, so level 3 repeats the two inner rings with milder
// offsets. Level 1 has no row and leaves only her own cell.
constexpr std::array<Reach, 5> reaches{
    {{2, orthogonal, -10}, {2, diagonal, -30}, {3, orthogonal, 0}, {3, diagonal, -5}, {3, two_away, -10}}};

// The first match wins: night hides a storm, a storm hides a swarm, and the weather counts only
// when none of them applies. Factor 0 makes the chance 0, which the offsets can only lower.
Visibility visibility(const GameRoot& g) {
    if (g.g_時間帯 == TimeBand::night) return {0, "しかし、夜なので何も見えなかった。"};
    if (turn::disaster_in_progress(g, Disaster::storm)) return {0, "しかし、嵐で周囲の視界が悪い。"};
    if (turn::disaster_in_progress(g, Disaster::swarm)) return {0, "しかし、虫に覆われていて視界が悪い。"};
    return weather_visibility[g.天候];
}

void tell_sighting(GameRoot& g, Script& pages, const std::string& line) {
    pages.page(line);
    events::add_backlog(g, line);
}

void look_for_lake(GameRoot& g, Script& pages, Cell cell, int chance, const std::string& where) {
    const std::vector<WaterSource>& sources = g.g_水源地点[cell.id()];
    // A cell with no sources, or with discovered ones only, returns before the roll. One roll
    // covers the whole cell, so two undiscovered lakes are sighted together or not at all.
    if (base::all_of(sources, &WaterSource::発見有無) || !core::chance(g, chance)) return;
    for (const WaterSource& source : sources) {
        if (source.発見有無 || source.特殊地形id != SpecialTerrain::lake) continue;
        const bool remote = g.g_探索lv == 2 && source.要探索度 > level_threshold(terrain_at(g, cell), 2);
        tell_sighting(g, pages, base::cat(where, remote ? "遥か" : "", "遠くに湖が見える！"));
    }
}

void look_for_hut(GameRoot& g, Script& pages, Cell cell, int chance, const std::string& where) {
    const auto& huts = g.g_ev.e1.id1_o;
    // The roll is made before the huts' places are compared, so a hit on a cell without a hut says
    // nothing.
    if (huts.f || !core::chance(g, chance)) return;
    const auto stands_there = [&](const EventStep& hut) { return !hut.f && hut.地点arr == cell; };
    if (stands_there(huts.no1_o) || stands_there(huts.no2_o) || stands_there(huts.no3_o)) {
        tell_sighting(g, pages, where + "遠くに小屋のようなものが見える！");
    }
}

void 発見チェックとmes生成(GameRoot& g, Script& pages, Cell cell, int chance) {
    // Rings may run off the map, so on_map has to be tested before terrain_at reads the cell.
    if (!cell.on_map() || !base_chances.has(terrain_at(g, cell))) return;
    const std::string where = cell == here(g) ? "" : base::cat("地点(", cell.x, ",", cell.y, ")の");
    look_for_lake(g, pages, cell, chance, where);
    look_for_hut(g, pages, cell, chance, where);
}

}  // namespace

Script disc_sp_make(GameRoot& g, int level, ItemId lookout) {
    ui::temp_tracehis(g, base::cat("func_disc_sp_make t_lv=", level, " t_id=", lookout));
    if (!base_chances.has(g.今の地形)) return {};

    const Visibility view = visibility(g);
    // Her own terrain sets the chance for the cells around her too. A base of 60 under factor 0.5
    // gives 30, which at level 2 leaves 20 for orthogonal cells and 0 for diagonal ones.
    const int chance = base::to_int(base_chances[g.今の地形][level] * view.factor);
    Script pages;
    pages.page_break();
    pages.say(lookout
                  ? base::cat(g.名前, "は", g.アイテムマスタ[lookout].name, "に登って周囲を見渡してみた。")
                  : g.名前 + "はふと下を見おろしてみた。");
    pages.say(view.line);

    発見チェックとmes生成(g, pages, here(g), chance);
    for (const Reach& reach : reaches) {
        if (reach.level != level) continue;
        for (Cell cell : reach.ring(here(g))) 発見チェックとmes生成(g, pages, cell, chance + reach.offset);
    }
    ui::temp_tracehis(g, "endof_func_disc_sp_make");
    return pages;
}

}  // namespace world
