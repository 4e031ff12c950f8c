// Taking things out of `道具詳細`. The equipment slots are positions in that list, so every removal
// goes through here and the slots keep naming the pieces that they named before.
#pragma once

#include <set>

struct GameRoot;

namespace craft {

// The positions are those from before any removal. An equipped piece leaves its slot empty and its
// bonuses at 0; her abilities are then recomputed and the strength and agility gauges redrawn.
void remove_tools(GameRoot& g, const std::set<int>& positions);
void remove_tool(GameRoot& g, int position);

}  // namespace craft
