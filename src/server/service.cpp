/*
 * Carries a POST from its raw form to the finished reply. answer() parses it, obtains a store and
 * passes both to carry_out, which runs the handler for the request's type inside one transaction.
 * Refusals and exceptions end in answer(), where they become the reply's `err`. The bulletins and
 * the source of chance are shared between requests.
 */
#include "server/service.h"

#include <fmt/core.h>

#include <ctime>

#include "base/number.h"
#include "protocol/envelope.h"
#include "protocol/replies.h"
#include "server/handlers/handlers.h"
#include "server/refusal.h"

namespace server {

namespace keys = protocol::keys;

// The seed is read from `options_`, because the parameter has already been moved from.
Service::Service(Options options, std::unique_ptr<Stores> stores)
    : options_(std::move(options)),
      stores_(std::move(stores)),
      bulletins_(content::builtin(), stores_->is_shared()),
      chance_(options_.seed) {}

Reply Service::answer(const Post& post) {
    const settings::Server& settings = options_.settings.server;
    Reply reply;
    Err err = Err::none;
    try {
        require(!settings.maintenance,
                settings.maintenance_until.empty() ? Err::maintenance : Err::maintenance_until);
        // Parsed before a store is taken, so a malformed request never reaches the database.
        const Request request = parse_request(post, options_.settings.salts);
        stores_->use([&](Store& store) { reply = carry_out(request, store); });
    } catch (const Refusal& refusal) {
        err = refusal.err;
    } catch (const std::exception& error) {
        // Never the request itself: it holds the player's password.
        fmt::print(stderr, "shiokaze-server: {}: {}\n", post.script, error.what());
        err = Err::server_fault;
    }
    // Set after the handler's reply has been assigned whole, which would overwrite it. After a
    // failure the reply is still empty and gets its `err` here.
    reply.own.set(keys::err, base::code(err));
    if (err == Err::maintenance_until) reply.own.set(keys::date12, settings.maintenance_until);
    if (post.script == protocol::script_name(protocol::Verb::check_dat)) {
        reply.own.set(keys::OK_flag, err == Err::none ? 1 : 0);
    }
    return reply;
}

Reply Service::carry_out(const Request& request, Store& store) {
    const settings::Server& settings = options_.settings.server;
    const Moment now = moment_at(options_.clock ? options_.clock() : std::time(nullptr), settings);
    Context context{settings, content::builtin(), store, bulletins_, chance_, now};
    bulletins_.advance_to(now, store);

    Reply reply;
    try {
        store.transaction(
            [&] { reply = std::visit([&](const auto& typed) { return handle(context, typed); }, request); });
    } catch (const std::exception&) {
        // They may show a result that has just been rolled back.
        bulletins_.forget_all();
        // answer() turns it into a server_fault.
        throw;
    }
    return reply;
}

}  // namespace server
