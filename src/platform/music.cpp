/*
 * Finds a track's normal gain by the number ending its name, and scales gains to volumes.
 */
#include "platform/music.h"

#include <algorithm>
#include <span>

#include "base/list.h"
#include "base/number.h"

namespace platform {

double normal_gain(std::string_view track) {
    constexpr double gains[] = {0.3, 0.3, 0.1, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1.5, 1.5};
    // `my_snd4` gives 4, the fourth gain, 2; numbers outside the table give 1.
    const int number = base::to_int(track.substr(track.find_last_not_of("0123456789") + 1));
    return base::has_index(std::span(gains), number - 1) ? gains[number - 1] : 1;
}

double volume(double gain, double normal_gain) {
    return std::clamp(gain / normal_gain / 2, 0.0, 1.0);
}

}  // namespace platform
