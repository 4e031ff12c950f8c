// The one way in which the game talks to its server: sign the request, post it, decode the reply.
#pragma once

#include <functional>
#include <optional>

#include "protocol/envelope.h"
#include "protocol/form.h"
#include "protocol/lists.h"

struct GameRoot;

namespace server_client {

// Gets the reply's variables, or nothing after a transport failure or a time-out.
using ReplyHandler = std::function<void(const std::optional<protocol::Form>& reply)>;

// send_request(g, {Verb::saikai, protocol::fields(usr_id, ...)}, on_reply). The handler runs later.
void send_request(GameRoot& g, const protocol::Request& request, ReplyHandler on_reply);

// The two halves of it, for a request that is kept to be sent again as it stands. Sealing draws the
// game's dice; the form holds nothing of the server's address.
std::string sealed_form(GameRoot& g, const protocol::Request& request);
void post_form(GameRoot& g, protocol::Verb verb, std::string form, ReplyHandler on_reply);

// Whether the game's server keeps its data in the device's own storage and answers without a network.
bool server_in_the_device(const GameRoot& g);

// The game's dice, for the places that signing draws.
protocol::Draw signing_dice(GameRoot& g);

}  // namespace server_client
