// Works out what a heroine who starts with nothing can come to own, by following finds, drops,
// catches and recipes until no new item turns up.
#pragma once

#include <optional>
#include <set>

#include "server/content/island.h"

namespace server::content {

// How far she gets. The default is the whole game.
struct Horizon {
    std::optional<std::size_t> only_terrain;  // she then sees no story and no water source either
    std::size_t levels = level_count;
    int skill = 999;
};

std::set<int> obtainable_items(const Island& island, const Horizon& horizon = {});

// Whether she can ever fight it.
bool can_be_met(const Animal& animal, const Horizon& horizon = {});

}  // namespace server::content
