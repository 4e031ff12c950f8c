#include "game/persist/request.h"

#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "platform/http.h"

namespace persist {

void send_request(GameRoot& g, const protocol::Request& request, ReplyHandler on_reply) {
    const settings::Settings& settings = g.platform.settings;
    platform::HttpRequest post{
        .url = base::cat(settings.server_url, protocol::script_name(request.verb)),
        .body =
            protocol::Form().set("dat", protocol::seal(request, settings.salts, signing_dice(g))).encode(),
        .bearer = protocol::needs_bearer(request.verb) ? g.g_playerdata.device_id : "",
    };
    g.platform.http.post(std::move(post),
                         [on_reply = std::move(on_reply)](const std::optional<std::string>& body) {
                             on_reply(body ? std::optional(protocol::Form::decode(*body)) : std::nullopt);
                         });
}

protocol::Draw signing_dice(GameRoot& g) {
    return [&g](int n) { return core::rnd(g, n); };
}

}  // namespace persist
