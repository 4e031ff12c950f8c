/*
 * Each page repeats the lines before it and adds one, and the final page waits for `last_pause_ms`
 * in place of `pause_ms`.
 */
#include "game/body/growing_pages.h"

#include "game/core/tables/tuning.h"

namespace body {

Script growing_pages(const GrowingPace& pace, const std::function<std::string_view()>& next_line) {
    Script pages;
    std::string so_far;
    for (int line = 1; line <= pace.lines; ++line) {
        so_far += next_line();
        if (line < core::MSG_NUMLINES) so_far += "\n";
        pages.page(so_far).wait(line < pace.lines ? pace.pause_ms : pace.last_pause_ms);
    }
    return pages;
}

}  // namespace body
