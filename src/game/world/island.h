// The island as data: where she stands, what lies there, and how a new island is made.
#pragma once

#include <vector>

#include "game/core/state/cell.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace world {

Cell here(const GameRoot& g);
PointId here_id(const GameRoot& g);
Terrain terrain_at(const GameRoot& g, Cell cell);  // the cell must be on the map

// All 49 cells, by x and then by y.
std::vector<Cell> all_cells();

// The cells of one terrain, in that order.
std::vector<Cell> cells_of(const GameRoot& g, Terrain terrain);

// Draws the terrain, the start cell, the landing point, the ruins and the water sources.
void マップ生成(GameRoot& g);

// Makes `cell` the current one: its terrain, its first entry if it was hidden, its water sources and
// its exploration level. The map's pictures, the pools and the facilities in use are the caller's.
void enter_cell(GameRoot& g, Cell cell);

// Ends the stay at the cell she has left: its time, the rats' streak and the produce not collected.
void end_stay(GameRoot& g);

}  // namespace world
