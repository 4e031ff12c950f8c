/*
 * Converts numbers, dates and versions between their stored and displayed or comparable forms,
 * without keeping any state.
 */
#include "game/core/format.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"

namespace core {

// -0.125 is scaled to -12.5, rounds up to -12 and gives -0.12.
double sg2(double x) {
    return base::round_half_up(x * 100) / 100;
}

std::string 桁変換2(int number, int width) {
    const std::string digits = std::to_string(number);
    return base::repeat("0", std::max(0, width - base::count(digits))) + digits;
}

std::string date変換(std::string_view date) {
    const auto number_at = [date](std::size_t start) {
        // The start is held to the length because `substr` throws beyond the end; a short date
        // gives an empty piece instead.
        return base::to_int(date.substr(std::min(start, date.size()), 2));
    };
    return base::cat(date.substr(0, 4), ".", number_at(4), ".", number_at(6));
}

// "2.9" becomes 209 and so ranks below "2.10". Parts after the second are ignored, and a second
// part of 100 or more would run into the next major version.
int ver数値化(std::string_view version) {
    const auto parts = base::split(version, ".");
    if (parts.size() < 2) return 0;
    return base::to_int(base::to_number(parts[0]) * 100 + base::to_number(parts[1]));
}

}  // namespace core
