// The pages that close an action's script. They tell of illnesses that were cured or have begun, and
// let disasters end and begin.
#pragma once

#include "game/core/script.h"

namespace turn {

inline Script illness_pages() {
    return Script().command("&d", "治った病気").command("&d", "発生した病気");
}

// What these have to say may replace the rest of the script.
inline Script disaster_pages() {
    return Script().command("&d", "終了災害").command("&d", "発生災害");
}

inline Script aftermath_pages() {
    return illness_pages().append(disaster_pages());
}

}  // namespace turn
