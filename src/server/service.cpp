#include "server/service.h"

#include <fmt/core.h>

#include <ctime>

#include "base/number.h"
#include "protocol/envelope.h"
#include "server/handlers/handlers.h"

namespace server {

Service::Service(Options options)
    : options_(std::move(options)),
      store_(options_.data_dir),
      bulletins_(store_, content::builtin()),
      chance_(options_.seed),
      checkpointer_(options_.data_dir, mutex_) {
    store_.leave_checkpoints_to_another();
}

Reply Service::answer(const Post& post) {
    const settings::Server& settings = options_.settings.server;
    Reply reply;
    Err err = Err::none;
    try {
        require(!settings.maintenance,
                settings.maintenance_until.empty() ? Err::maintenance : Err::maintenance_until);
        reply = carry_out(parse_request(post, options_.settings.salts));
    } catch (const Refusal& refusal) {
        err = refusal.err;
    } catch (const std::exception& error) {
        // Never the request itself: it holds the player's password.
        fmt::print(stderr, "shiokaze-server: {}: {}\n", post.script, error.what());
        err = Err::server_fault;
    }
    reply.own.set("err", base::code(err));
    if (err == Err::maintenance_until) reply.own.set("date12", settings.maintenance_until);
    if (post.script == protocol::script_name(protocol::Verb::check_dat)) {
        reply.own.set("OK_flag", err == Err::none ? 1 : 0);
    }
    return reply;
}

Reply Service::carry_out(const Request& request) {
    const std::lock_guard lock(mutex_);
    const settings::Server& settings = options_.settings.server;
    const Moment now = moment_at(options_.clock ? options_.clock() : std::time(nullptr), settings);
    Context context{settings, content::builtin(), store_, bulletins_, chance_, now};
    bulletins_.advance_to(now);

    Reply reply;
    try {
        store_.transaction(
            [&] { reply = std::visit([&](const auto& typed) { return handle(context, typed); }, request); });
    } catch (const std::exception&) {
        // They may show a result that has just been rolled back.
        bulletins_.forget_all();
        throw;
    }
    checkpointer_.wake();
    return reply;
}

}  // namespace server
