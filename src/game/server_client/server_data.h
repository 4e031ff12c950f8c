// What the start-up reply says about the game at large, as opposed to the player's own account.
#pragma once

struct AppInfo;
struct GameRoot;

namespace protocol {
class Form;
}

namespace server_client {

void take_ranking_periods(AppInfo& app, const protocol::Form& reply);

// The averages over all players, the names of the story girls and the names to propose.
void take_population(GameRoot& g, const protocol::Form& reply);

void take_stickers(GameRoot& g, const protocol::Form& reply);
void take_starting_items(GameRoot& g, const protocol::Form& reply);
void take_encounter_weights(GameRoot& g, const protocol::Form& reply);

// The tuning values of `config`.
void take_remote_config(GameRoot& g, const protocol::Form& reply);

// The help that a run gets by how far the leader is ahead. The total ranking must be in place.
void take_score_adjustment(GameRoot& g, const protocol::Form& reply);

// The recipes that a new run leaves out.
void take_withdrawn_items(GameRoot& g, const protocol::Form& reply);

// The newest version, and those notices that this player has yet to see often enough.
void take_notices(AppInfo& app, const protocol::Form& reply);

}  // namespace server_client
