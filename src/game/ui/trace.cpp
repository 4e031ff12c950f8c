/*
 * Appends tags to two lists in the game, one capped by dropping its oldest entry, the other
 * growing until reset_temp_tracehis replaces it with a single describe_moment line.
 */
#include "game/ui/trace.h"

#include "base/list.h"
#include "game/core/game_root.h"
#include "game/ui/state_dump.h"

namespace ui {
namespace {

constexpr int tags_kept = 200;

}  // namespace

void tracehis(GameRoot& g, std::string tag) {
    g.g_tracehis_arr.push_back(std::move(tag));
    if (base::count(g.g_tracehis_arr) > tags_kept) base::erase_at(g.g_tracehis_arr, 0);
}

void temp_tracehis(GameRoot& g, std::string tag) {
    g.g_tmp_trace_his_arr.push_back(std::move(tag));
}

void reset_temp_tracehis(GameRoot& g) {
    g.g_tmp_trace_his_arr = {describe_moment(g)};
}

}  // namespace ui
