// The one way in which the game talks to its server: sign the request, post it, parse the reply.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/envelope.h"
#include "protocol/form.h"
#include "protocol/lists.h"

struct GameRoot;

namespace core {

// Gets the reply's variables, or nothing after a transport failure or a time-out.
using ReplyHandler = std::function<void(const std::optional<protocol::Form>& reply)>;

// send_request(g, {Verb::saikai, protocol::fields(usr_id, ...)}, on_reply). The handler runs later.
void send_request(GameRoot& g, const protocol::Request& request, ReplyHandler on_reply);

// An excerpt of a digest at a place drawn from the game's dice, for the save's integrity field.
protocol::Excerpt make_str(GameRoot& g, std::string_view digest);

// Sixteen unguessable bytes, the key of the local database.
std::string createRandomKey(GameRoot& g);

}  // namespace core
