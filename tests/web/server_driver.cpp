// The built-in server of the page with a handle for server.test.mjs, which runs it under Node: a player of
// tests/server/player.h posts "load", "init" and "write" to it, and each reply comes back through
// Module.answer(id, ok, body), ok being false when no reply came.
#include <emscripten/emscripten.h>

#include <string_view>

#include "platform/timers.h"
#include "settings/settings.h"
#include "tests/server/player.h"
#include "tests/web/support/pumped_timers.h"
#include "web/server/builtin_server.h"
#include "web/storage/key_store.h"

namespace {

// clang-format off
EM_JS(void, answer, (int id, int ok, const char* body), { Module.answer(id, ok != 0, UTF8ToString(body)); });
// clang-format on

using Timers = web::testing::PumpedTimers;

Timers timers;
web::storage::KeyStore keys;
web::BuiltinServer builtin(timers, keys, settings::defaults());
server::testing::Player player;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void driver_pump() {
    timers.run_due();
}

// The player that the test names by its device id and account plays on: "0" for a new one.
EMSCRIPTEN_KEEPALIVE void driver_be(const char* device, const char* user) {
    player.device = device;
    player.user = user;
}

// `step` is "load", "init" or "write". The player takes its account from a load's reply and its run from
// an init's, as the game does.
EMSCRIPTEN_KEEPALIVE void driver_post(int id, const char* step) {
    const std::string_view name = step;
    const protocol::Request request = name == "load"   ? player.load_request()
                                      : name == "init" ? player.init_request()
                                                       : player.write_request();
    const std::string bearer = protocol::needs_bearer(request.verb) ? player.device : "";
    builtin.post(std::string(protocol::script_name(request.verb)), server::testing::body_of(request), bearer,
                 [id, verb = request.verb](std::optional<std::string> body) {
                     if (body) {
                         const protocol::Form reply = protocol::Form::decode(*body);
                         if (verb == protocol::Verb::load && reply.has("device_id")) {
                             player.user = reply["usr_id"];
                             player.device = reply["device_id"];
                         }
                         if (verb == protocol::Verb::init && reply.has("magic_no"))
                             player.run = reply["magic_no"];
                     }
                     answer(id, body.has_value(), body.value_or("").c_str());
                 });
}

}  // extern "C"
