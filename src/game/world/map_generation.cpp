/*
 * Builds the island of a new run: terrain first, then her start, the landing point and the ruins,
 * and last the water sources. The steps share the map in GameRoot and depend on their order, since
 * each one looks for cells by the terrain that the earlier ones left. Two cells of each inland
 * terrain are demanded at the start, so that the later overwriting cannot use a terrain up.
 */
#include "game/world/island.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/list.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/grid.h"
#include "game/core/tables/tuning.h"
#include "game/world/exploration.h"
#include "game/world/map_screen.h"

namespace world {
namespace {

constexpr std::array inland_terrains{Terrain::grassland, Terrain::forest, Terrain::mountain};
constexpr int spring_chance = 10;
constexpr int lake_chance = 20;
constexpr int fewest_lakes = 4;

void set_terrain(GameRoot& g, Cell cell, Terrain terrain) {
    g.マップ[cell.x][cell.y] = terrain;
}

bool is_border(Cell cell) {
    return cell.x == 1 || cell.x == core::一辺 || cell.y == 1 || cell.y == core::一辺;
}

bool has_cell_to_spare(const GameRoot& g, Terrain terrain) {
    return cells_of(g, terrain).size() >= 2;
}

// The roll starts at 1, so the result runs from 2 to one less than the side: with a side of 10,
// from 2 to 9.
int draw_inland_coordinate(GameRoot& g) {
    return core::rnd(g, core::一辺 - 2) + 1;
}

void draw_terrain(GameRoot& g) {
    // The whole map is drawn again until each inland terrain has two cells. The start may
    // overwrite one of them, and place_ruins refuses a terrain's last cell, so at least one is
    // left. The geyser relies on that, as it needs a mountain to stand on.
    do {
        for (Cell cell : all_cells()) {
            set_terrain(g, cell,
                        is_border(cell) ? Terrain::beach : core::マップ用地形データ[core::rnd(g, 3)]);
        }
    } while (!base::all_of(inland_terrains, [&](Terrain t) { return has_cell_to_spare(g, t); }));
}

// She wakes on grassland, one cell in from the shore.
void place_start(GameRoot& g) {
    constexpr int near = 2;
    constexpr int far = core::一辺 - 1;
    // The side chooses which coordinate is fixed next to the shore, and `along` slides the cell
    // along that side. A corner such as (2, 2) can come from two sides.
    const int side = core::rnd(g, 4);
    const int along = draw_inland_coordinate(g);
    const Cell start =
        std::array<Cell, 4>{{{near, along}, {far, along}, {along, near}, {along, far}}}[side - 1];
    set_terrain(g, start, Terrain::grassland);
    g.現在地x = start.x;
    g.現在地y = start.y;
}

void place_landing_point(GameRoot& g) {
    std::vector<Cell> shore = cells_of(g, Terrain::beach);
    // Keeps the beach within one step of her, diagonals included, so her position must be set by
    // now. A start at (2, 5) leaves (1, 4), (1, 5) and (1, 6). The list cannot be empty, because
    // she starts one cell in from the border.
    std::erase_if(shore,
                  [&](Cell c) { return std::abs(c.x - g.現在地x) > 1 || std::abs(c.y - g.現在地y) > 1; });
    const Cell landing = core::pick(g, shore);
    set_terrain(g, landing, Terrain::landing);
    g.漂着地x = landing.x;
    g.漂着地y = landing.y;
}

void place_ruins(GameRoot& g) {
    Cell cell;
    do {
        cell.x = draw_inland_coordinate(g);
        cell.y = draw_inland_coordinate(g);
    } while (cell.x == g.現在地x || cell.y == g.現在地y || !has_cell_to_spare(g, terrain_at(g, cell)));
    set_terrain(g, cell, Terrain::ruins);
}

int t特殊地形発見必要探索度算出(GameRoot& g, int level, Terrain terrain) {
    const int threshold = level_threshold(terrain, level);
    // Lands above the threshold and at most at its double: 30 gives 31 to 60.
    return threshold + core::rnd(g, threshold);
}

void add_source(GameRoot& g, Cell cell, SpecialTerrain kind, double amount, double requirement) {
    g.g_水源地点[cell.id()].push_back({.特殊地形id = kind, .量 = amount, .要探索度 = requirement});
}

void add_spring(GameRoot& g, Cell cell) {
    const Terrain terrain = terrain_at(g, cell);
    const int amount = 14000 + core::rnd(g, 4000);
    // Puts a spring past the level 2 threshold in any case. With thresholds of 30 and 60 for
    // levels 2 and 3, the requirement is 31 to 90.
    const int requirement = core::rnd(g, level_threshold(terrain, 3)) + level_threshold(terrain, 2);
    add_source(g, cell, SpecialTerrain::spring, amount, requirement);
}

void add_geyser(GameRoot& g, Cell cell) {
    const int amount = 4000 + core::rnd(g, 4000);
    const int requirement = t特殊地形発見必要探索度算出(g, 3, Terrain::mountain);
    add_source(g, cell, SpecialTerrain::geyser, amount, requirement);
}

void add_lake(GameRoot& g, Cell cell) {
    const int level2 = level_threshold(terrain_at(g, cell), 2);
    const int amount = 12000 + core::rnd(g, 12000);
    // Two rolls are added, so the requirement runs from 2 to twice the level 2 threshold, with
    // middle values the likeliest. A lake can therefore lie on either side of that threshold,
    // which look_for_lake tests.
    int requirement = core::rnd(g, level2);
    requirement += core::rnd(g, level2);
    add_source(g, cell, SpecialTerrain::lake, amount, requirement);
}

// Gives every cell of two terrains its chance of a source, then makes up the number to `fewest`.
void scatter(GameRoot& g, Terrain first, Terrain second, int chance, int fewest,
             void (*add)(GameRoot&, Cell)) {
    std::vector<Cell> candidates = cells_of(g, first);
    base::append(candidates, cells_of(g, second));
    int placed = 0;
    // Walks backwards so that erasing a cell does not shift those still to be visited. A cell that
    // got a source leaves the list and cannot be drawn again below.
    for (int index = base::count(candidates) - 1; index >= 0; --index) {
        if (!core::chance(g, chance)) continue;
        add(g, candidates[index]);
        base::erase_at(candidates, index);
        ++placed;
    }
    for (; placed < fewest && !candidates.empty(); ++placed) add(g, core::take_random(g, candidates));
}

}  // namespace

// Sources are only appended, so their lists must be empty beforehand. Both reveals come before
// draw_map, which reads them. Forest is a candidate for springs and for lakes, so one forest cell
// may hold both, as a mountain may hold a spring and the geyser.
void マップ生成(GameRoot& g) {
    draw_terrain(g);
    place_start(g);
    place_landing_point(g);
    place_ruins(g);

    g.りびーる[here_id(g)] = true;
    g.りびーる[Cell{g.漂着地x, g.漂着地y}.id()] = true;
    draw_map(g);

    scatter(g, Terrain::forest, Terrain::mountain, spring_chance, 1, add_spring);
    add_geyser(g, core::pick(g, cells_of(g, Terrain::mountain)));
    scatter(g, Terrain::grassland, Terrain::forest, lake_chance, fewest_lakes, add_lake);
}

}  // namespace world
