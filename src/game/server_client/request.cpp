#include "game/server_client/request.h"

#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/saves/storage_errors.h"
#include "game/ui/dialog.h"
#include "platform/database.h"
#include "platform/http.h"

namespace server_client {

namespace {

// A dialog that waits for the reply, to be put back while the post is made again.
struct Waiting {
    bool shown = false;
    std::string mode;
    std::string text;
};

Waiting waiting_dialog(GameRoot& g) {
    const bool waits = g.win_dialog.visible() && !g.win_dialog["btn_decide"].visible() &&
                       !g.win_dialog["btn_cancel"].visible();
    if (!waits) return {};
    return {.shown = true, .mode = g.g_dialog_mode, .text = g.win_dialog["tf_mes"].text()};
}

// A server that shares the device's storage (the one in the page) could not keep what the post changed,
// and kept nothing of it: once the player has made room, the same post goes again. A post to a server
// elsewhere that got no reply failed on the network, whatever the storage's last answer was.
void post(GameRoot& g, platform::HttpRequest request, ReplyHandler on_reply) {
    g.platform.http.post(request, [&g, request, on_reply = std::move(on_reply)](
                                      const std::optional<std::string>& body) mutable {
        if (body) return on_reply(protocol::Form::decode(*body));
        if (!server_in_the_device(g) || !g.platform.database.storage_full()) return on_reply(std::nullopt);
        saves::show_storage_full(g, [&g, request = std::move(request), on_reply = std::move(on_reply),
                                     waiting = waiting_dialog(g)]() mutable {
            if (waiting.shown) ui::show_waiting_dialog(g, waiting.text, waiting.mode);
            post(g, std::move(request), std::move(on_reply));
        });
    });
}

}  // namespace

// The server in the page has an address that is not a web address. A server reached over the network, even
// the desktop's built-in one, says that it failed in its reply.
bool server_in_the_device(const GameRoot& g) {
    const std::string& url = g.platform.settings.server_url;
    return !url.starts_with("http://") && !url.starts_with("https://");
}

void send_request(GameRoot& g, const protocol::Request& request, ReplyHandler on_reply) {
    post_form(g, request.verb, sealed_form(g, request), std::move(on_reply));
}

std::string sealed_form(GameRoot& g, const protocol::Request& request) {
    return protocol::Form()
        .set("dat", protocol::seal(request, g.platform.settings.salts, signing_dice(g)))
        .encode();
}

void post_form(GameRoot& g, protocol::Verb verb, std::string form, ReplyHandler on_reply) {
    post(g,
         {
             .url = base::cat(g.platform.settings.server_url, protocol::script_name(verb)),
             .body = std::move(form),
             .bearer = protocol::needs_bearer(verb) ? g.g_playerdata.device_id : "",
         },
         std::move(on_reply));
}

protocol::Draw signing_dice(GameRoot& g) {
    return [&g](int n) { return core::rnd(g, n); };
}

}  // namespace server_client
