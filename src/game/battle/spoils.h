// What a beaten enemy leaves behind.
#pragma once

#include <string>
#include <vector>

#include "game/core/state/codes.h"

struct GameRoot;

namespace battle {

std::vector<ItemId> roll_spoils(GameRoot& g);

// Puts them among her belongings and returns the line that names them, or the empty text.
std::string collect_spoils(GameRoot& g, const std::vector<ItemId>& spoils);

}  // namespace battle
