// The part of the recipe window that chooses how many to make. It has a single control: each tap
// takes the quantity one step, up to the maximum and then back down to 1.
#pragma once

struct GameRoot;

namespace craft {

void open_quantity_panel(GameRoot& g, int maximum);

// Releases the panel's controls, if they are bound.
void 複数製作料理決定時リスナ解除(GameRoot& g);

}  // namespace craft
