/*
 * Works out rectangle unions, colour tints and whether a field is typed on one line.
 */
#include "stage/style.h"

#include <algorithm>

namespace stage {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle is left out, or its corner would stretch the result.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Tint Tint::brightness(double factor) {
    return {.multiplier = {factor, factor, factor}};
}

Tint Tint::solid(Color color) {
    return towards(color, 1);
}

Tint Tint::towards(Color color, double amount) {
    // Halfway to a red of 200, the multiplier is 0.5 and the offset 100, so a red of 100 becomes
    // 150. The colour's alpha plays no part.
    Tint tint = brightness(1 - amount);
    tint.offset = {(color.rgb >> 16 & 0xFF) * amount, (color.rgb >> 8 & 0xFF) * amount,
                   (color.rgb & 0xFF) * amount};
    return tint;
}

bool typed_on_one_line(const TextStyle& style, const Rect& box) {
    // At size 15 and line height 1.35 the limit is 60.75 units.
    return !style.wrap || box.height < 3 * style.size * style.line_height;
}

}  // namespace stage
