// The catalogue of all items, with those not found yet masked.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace results {

void h_record_ic(GameRoot& g, const stage::Event& event);

// Draws a page of `g_object.ic表示用arr`.
void icリスト表示(GameRoot& g, int page);

}  // namespace results
