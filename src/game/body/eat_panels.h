// The two panels of the eat and drink window, each shown once it is unlocked.
#pragma once

struct GameRoot;

namespace body {

// How well the stores at her cell keep food from rats and from spoiling.
void fill_storage_panel(GameRoot& g);

// The water that she could drink on the spot. It is noted in `g_object` for the drink itself.
void fill_drink_panel(GameRoot& g);

}  // namespace body
