// The little animation of a long action: a page that grows by one line at a time.
#pragma once

#include <functional>
#include <string_view>

#include "game/core/script.h"

namespace body {

struct GrowingPace {
    int lines = 3;
    int pause_ms = 500;
    int last_pause_ms = 1000;
};

// Asks `next_line` for each line in turn.
Script growing_pages(const GrowingPace& pace, const std::function<std::string_view()>& next_line);

}  // namespace body
