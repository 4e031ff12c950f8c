// Turns the wizard's choices and the server's reply to "init" into a running game.
#pragma once

struct GameRoot;

namespace protocol {
class Form;
}

namespace title {

void h_start2(GameRoot& g, const protocol::Form& reply);

// The steps that a resumed run shares with a new one.
void take_live_ranking(GameRoot& g, const protocol::Form& reply);  // unless the player has turned it off
void switch_pictures(GameRoot& g);
void label_handbook(GameRoot& g);

}  // namespace title
