// The island's square of cells. A cell is named by (x, y), each from 1 to 7, or by its PointId.
#pragma once

#include "game/core/table.h"

namespace core {

inline constexpr int 一辺 = 7;
inline constexpr int point_count = 一辺 * 一辺;

constexpr PointId 地点id(int x, int y) {
    return (x - 1) * 一辺 + y;
}

constexpr bool on_island(int x, int y) {
    return x >= 1 && x <= 一辺 && y >= 1 && y <= 一辺;
}

}  // namespace core
