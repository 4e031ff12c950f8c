// Positions on the island's 7 by 7 map, and the containers that hold one value for each cell.
#pragma once

#include <array>

#include "base/fields.h"
#include "game/core/grid.h"
#include "game/core/state/codes.h"

// x runs from left to right and y from top to bottom, both from 1. (0, 0) is nowhere.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr bool on_map() const { return core::on_island(x, y); }
    constexpr PointId id() const { return on_map() ? core::地点id(x, y) : 0; }

    bool operator==(const Cell&) const = default;
    FIELDS(x, y)
};

// Indexed by PointId; index 0 is no cell.
template <class Value>
using PerCell = std::array<Value, core::point_count + 1>;

// Indexed [x][y]; row and column 0 are no cells.
template <class Value>
using CellGrid = std::array<std::array<Value, core::一辺 + 1>, core::一辺 + 1>;
