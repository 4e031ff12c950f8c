// What the heroine brings to the island: the items bought for her, and the recipes she already knows.
#pragma once

struct GameRoot;

namespace title {

// Needs the island, for the facilities among them. Clears the choices.
void give_starting_items(GameRoot& g);

// Needs her starting abilities.
void disclose_first_recipes(GameRoot& g);

}  // namespace title
