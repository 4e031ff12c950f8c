// Moving an account to another device: the old one shows its password, and the new one takes it.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace results {

void h_record_move(GameRoot& g, const stage::Event& event);
void h_move_cancel(GameRoot& g, const stage::Event& event);

void open_move_win(GameRoot& g);
void h_pass_decide(GameRoot& g, const stage::Event& event);
void h_pass_cancel(GameRoot& g, const stage::Event& event);

}  // namespace results
