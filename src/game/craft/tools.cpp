/*
 * Erases entries of the tool list, then corrects both equipment slots against the same set of old
 * positions, and only then refreshes her abilities, once for the whole batch.
 */
#include "game/craft/tools.h"

#include <iterator>

#include "base/list.h"
#include "game/body/slots.h"
#include "game/core/game_root.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"

namespace craft {
namespace {

// Returns whether the slot lost its piece.
bool correct_slot(GameRoot& g, Slot slot, const std::set<int>& removed) {
    std::optional<int>& position = slot == Slot::weapon ? g.装備.weapon : g.装備.armour;
    if (!position) return false;
    // The slot moves down by the number of removed positions below it: with 1 and 3 removed,
    // position 5 becomes 3.
    if (!removed.contains(*position)) {
        *position -= static_cast<int>(std::distance(removed.begin(), removed.lower_bound(*position)));
        return false;
    }
    body::empty_slot(g, slot);
    return true;
}

}  // namespace

void remove_tools(GameRoot& g, const std::set<int>& positions) {
    // Highest first, so that an erasure does not shift the positions still to go.
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        if (base::has_index(g.道具詳細, *position)) base::erase_at(g.道具詳細, *position);
    }
    // Both results are stored before the test, so losing the weapon cannot skip the correction of
    // the armour.
    const bool lost_weapon = correct_slot(g, Slot::weapon, positions);
    const bool lost_armour = correct_slot(g, Slot::armour, positions);
    if (lost_weapon || lost_armour) {
        turn::ステータス影響算出(g);
        turn::redraw_gauges(g, {turn::Gauge::腕力, turn::Gauge::敏捷性});
    }
}

void remove_tool(GameRoot& g, int position) {
    remove_tools(g, {position});
}

}  // namespace craft
