// The records screen: what the server remembers of the player.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace results {

void open_records(GameRoot& g);

void h_records(GameRoot& g, const stage::Event& event);
void h_record_next(GameRoot& g, const stage::Event& event);
void h_record_prev(GameRoot& g, const stage::Event& event);
void h_record_back(GameRoot& g, const stage::Event& event);

}  // namespace results
