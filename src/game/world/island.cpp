/*
 * Answers where she stands and what terrain lies there, and changes the current cell. Moving calls
 * for `end_stay` to clear what belonged to the old cell and `enter_cell` to set up the new one.
 */
#include "game/world/island.h"

#include "game/core/game_root.h"
#include "game/core/grid.h"
#include "game/world/exploration.h"
#include "game/world/larder.h"
#include "game/world/reveal.h"
#include "game/world/special_terrain.h"

namespace world {

Cell here(const GameRoot& g) {
    return {g.現在地x, g.現在地y};
}

PointId here_id(const GameRoot& g) {
    return here(g).id();
}

Terrain terrain_at(const GameRoot& g, Cell cell) {
    return g.マップ.at(cell.x).at(cell.y);
}

std::vector<Cell> all_cells() {
    std::vector<Cell> cells;
    // Coordinates start at 1 on both axes.
    for (int x = 1; x <= core::一辺; ++x) {
        for (int y = 1; y <= core::一辺; ++y) cells.push_back({x, y});
    }
    return cells;
}

std::vector<Cell> cells_of(const GameRoot& g, Terrain terrain) {
    std::vector<Cell> cells = all_cells();
    std::erase_if(cells, [&](Cell cell) { return terrain_at(g, cell) != terrain; });
    return cells;
}

void enter_cell(GameRoot& g, Cell cell) {
    // Position and terrain are set first, because 探索lvチェック is given no cell and has to work from
    // the current one.
    g.現在地x = cell.x;
    g.現在地y = cell.y;
    g.今の地形 = terrain_at(g, cell);
    if (!g.りびーる[cell.id()]) はじめて進入(g, cell.x, cell.y);
    特殊地形チェック_準備(g, cell.x, cell.y);
    g.g_探索lv = 探索lvチェック(g);
}

void end_stay(GameRoot& g) {
    g.g_滞在時間 = 0;
    reset_stay_day_num(g);
    g.g_回収フラグarr.clear();
}

}  // namespace world
