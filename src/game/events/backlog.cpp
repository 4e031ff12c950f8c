/*
 * Appends one note to the handbook, stamped with the current day and her present cell.
 */
#include "game/events/backlog.h"

#include <utility>

#include "game/core/game_root.h"

namespace events {

void add_backlog(GameRoot& g, std::string text) {
    g.g_backlog_arr.push_back({.d = g.日数, .point = {g.現在地x, g.現在地y}, .log = std::move(text)});
}

}  // namespace events
