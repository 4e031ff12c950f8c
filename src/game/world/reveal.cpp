/*
 * Turns hidden cells into drawn ones and keeps the revealed percentage up to date. Sightings
 * gather cells with cells_in_sight, by a level from 1 to 3, and pass them to reveal, whose result
 * decides whether news is shown. Entering a cell sets its flag directly. Both ways lead to
 * note_progress, which recomputes the percentage before the recipe check runs.
 */
#include "game/world/reveal.h"

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/grid.h"
#include "game/craft/special_recipes.h"
#include "game/events/backlog.h"
#include "game/ui/trace.h"
#include "game/world/exploration.h"
#include "game/world/facilities.h"
#include "game/world/island.h"
#include "game/world/lookout.h"
#include "game/world/map_screen.h"
#include "game/world/neighbours.h"

namespace world {
namespace {

constexpr int known_from_the_start = 2;
constexpr int farthest_sight = 3;

// Mountains are sighted while the degree passes through this range.
constexpr double sighting_begins = 40;
constexpr double sighting_ends = 100;

constexpr int look_down_level = 2;
constexpr double look_down_growth = 4;

bool is_mountain(const GameRoot& g, Cell cell) {
    return cell.on_map() && terrain_at(g, cell) == Terrain::mountain;
}

void note_progress(GameRoot& g) {
    りびーるp算出(g);
    craft::開示チェック_りびーる(g);
}

// Returns whether any of the cells was still hidden.
bool reveal(GameRoot& g, const std::vector<Cell>& cells) {
    bool revealed = false;
    for (Cell cell : cells) {
        // The map test comes first because the id of a cell outside the map must not be used as an
        // index. Cells already shown are skipped and do not count as news.
        if (!cell.on_map() || g.りびーる[cell.id()]) continue;
        g.りびーる[cell.id()] = true;
        draw_cell(g, cell);
        revealed = true;
    }
    if (revealed) note_progress(g);
    return revealed;
}

// A mountain hides the cell behind it.
std::vector<Cell> cells_in_sight(const GameRoot& g, int level) {
    const Ring near = orthogonal(here(g));
    const Ring far = two_away(here(g));
    std::vector<Cell> cells;
    if (level >= 1) base::append(cells, near);
    if (level >= 2) base::append(cells, diagonal(here(g)));
    for (int side = 0; level >= farthest_sight && side < base::count(far); ++side) {
        // The two rings are paired by side, so both have to list their directions in the same
        // order. An outer cell may lie off the map here; reveal drops it.
        if (!is_mountain(g, near[side])) cells.push_back(far[side]);
    }
    return cells;
}

}  // namespace

void はじめて進入(GameRoot& g, int x, int y) {
    g.りびーる[Cell{x, y}.id()] = true;
    lv1探索能力更新チェック(g);
    note_progress(g);
}

void りびーるp算出(GameRoot& g) {
    // Index 0 is left out of the count. Two revealed cells give 0 percent, point_count of them
    // 100.
    const auto revealed = static_cast<double>(std::count(g.りびーる.begin() + 1, g.りびーる.end(), true));
    g.g_りびーるp =
        base::round_int(100 * (revealed - known_from_the_start) / (core::point_count - known_from_the_start));
}

Script 周囲地形チェック_到着後数歩(GameRoot& g) {
    // A step from degree 35 to 45 qualifies, and so does one from 95 to 105.
    if (g.g_前回探索度 >= sighting_ends || degree_here(g) < sighting_begins) return {};
    if (g.今の地形 == Terrain::forest) return {};

    std::vector<Cell> mountains = cells_in_sight(g, 1);
    // Filtering before reveal keeps other terrain hidden and ties the message to a mountain that
    // was still unknown.
    std::erase_if(mountains, [&](Cell cell) { return !is_mountain(g, cell); });
    if (!reveal(g, mountains)) return {};
    events::add_backlog(g, "遠くに山が見える。近くに山があることがわかりました。");
    return Script{}.say({"遠くに山が見える。", "現在地の近くに山があることがわかりました。"});
}

Script 周囲地形チェック_到着後数歩_山(GameRoot& g) {
    // A reference, so the multiplication below raises the stored threshold of this cell: 20
    // becomes 80, and the next look-down waits for that degree.
    double& threshold = g.g_山特殊地形チェックarr[here_id(g)];
    ui::temp_tracehis(g, "-disc_yama");
    ui::temp_tracehis(g, base::cat("g_山特殊地形チェックarr[地点id[現在地x][現在地y]]=", threshold));
    if (degree_here(g) < threshold || g.今の地形 != Terrain::mountain || g.g_時間帯 != TimeBand::day)
        return {};

    threshold *= look_down_growth;
    Script pages = disc_sp_make(g, look_down_level, 0);
    ui::temp_tracehis(g, "-endof disc_yama");
    return pages;
}

Script 周囲地形チェック_見晴台製作時(GameRoot& g, ItemId lookout) {
    const int level = known_level(FacilityKind::見晴台, g.アイテムマスタ[lookout].見晴台);
    Script pages;
    pages.command("%p", "探索lv表示").say("「周りが良く見渡せるようになった！」");
    // The tests build on one another: level 3 gets all three pages.
    if (level >= 1) pages.say("現在地の探索具合が広がりました。").page_break();
    if (level >= 2) pages.page("現在地の探索具合がかなり広がりました。");
    if (level >= 3) pages.page("現在地の探索具合が飛躍的に上昇しました。");
    if (reveal(g, cells_in_sight(g, level))) pages.page("一部の周辺の地形が明らかになりました。");
    return pages.append(disc_sp_make(g, level, lookout));
}

std::string 周囲地形チェック_山到着時(GameRoot& g) {
    if (!reveal(g, cells_in_sight(g, farthest_sight))) return {};
    return g.名前 + "は周囲の地形を見渡した。";
}

}  // namespace world
