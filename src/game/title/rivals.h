// The rival mode's girls, taken from other players' runs: up to twelve rivals, and the remains of others.
#pragma once

#include <array>

#include "game/core/state/codes.h"

struct GameRoot;

namespace protocol {
class Form;
}

namespace title {

void take_rivals_and_remains(GameRoot& g, const protocol::Form& reply);

// Another player's weapon and armour, with humble stand-ins for pieces that may not turn up here.
std::array<ItemId, 2> usable_equipment(const GameRoot& g, ItemId weapon, ItemId armour);

// In the rival mode, lays the list of rivals over the run's first message.
void btr_list_vis(GameRoot& g, bool rival_mode);

}  // namespace title
