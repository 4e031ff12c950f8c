// The cells around the heroine, in the order in which every survey walks them.
#pragma once

#include <array>

#include "game/core/state/cell.h"

namespace world {

using Ring = std::array<Cell, 4>;

// Any of these may lie off the map.
constexpr Ring orthogonal(Cell c) {
    return {{{c.x + 1, c.y}, {c.x, c.y + 1}, {c.x - 1, c.y}, {c.x, c.y - 1}}};
}

constexpr Ring diagonal(Cell c) {
    return {{{c.x + 1, c.y + 1}, {c.x - 1, c.y + 1}, {c.x - 1, c.y - 1}, {c.x + 1, c.y - 1}}};
}

// Each lies behind the orthogonal cell of the same position.
constexpr Ring two_away(Cell c) {
    return {{{c.x + 2, c.y}, {c.x, c.y + 2}, {c.x - 2, c.y}, {c.x, c.y - 2}}};
}

}  // namespace world
