/*
 * Seals a request into an encoded form and posts it to the script that its verb selects. Sealing
 * and posting are separate steps, so a form sealed earlier, such as the one in a `KeptResult`, can
 * be posted again without a new signature.
 */
#include "game/persist/request.h"

#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "platform/http.h"

namespace persist {

void send_request(GameRoot& g, const protocol::Request& request, ReplyHandler on_reply) {
    post_form(g, request.verb, sealed_form(g, request), std::move(on_reply));
}

std::string sealed_form(GameRoot& g, const protocol::Request& request) {
    return protocol::Form()
        .set("dat", protocol::seal(request, g.platform.settings.salts, signing_dice(g)))
        .encode();
}

void post_form(GameRoot& g, protocol::Verb verb, std::string form, ReplyHandler on_reply) {
    platform::HttpRequest post{
        .url = base::cat(g.platform.settings.server_url, protocol::script_name(verb)),
        .body = std::move(form),
        .bearer = protocol::needs_bearer(verb) ? g.g_playerdata.device_id : "",
    };
    // The handler gets the decoded form, or nullopt when no body arrived.
    g.platform.http.post(std::move(post),
                         [on_reply = std::move(on_reply)](const std::optional<std::string>& body) {
                             on_reply(body ? std::optional(protocol::Form::decode(*body)) : std::nullopt);
                         });
}

protocol::Draw signing_dice(GameRoot& g) {
    // Holds `g` by reference, so the draw must not outlive it.
    return [&g](int n) { return core::rnd(g, n); };
}

}  // namespace persist
