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

std::unique_ptr<Store> Service::Pool::take() {
    {
        const std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<Store> store = std::move(idle_.back());
            idle_.pop_back();
            return store;
        }
    }
    return std::make_unique<Store>("", parameters_);
}

void Service::Pool::give_back(std::unique_ptr<Store> store) {
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(store));
}

Service::Service(Options options)
    : options_(std::move(options)),
      bulletins_(content::builtin(), !options_.database.empty()),
      chance_(options_.seed) {
    if (!options_.database.empty()) {
        pool_.emplace(options_.database);
        // Opening the first connection now brings the schema up to date, or refuses it, at once.
        pool_->give_back(pool_->take());
        return;
    }
    store_ = std::make_unique<Store>(options_.data_dir, "", options_.key);
#ifndef __EMSCRIPTEN__
    checkpointer_.emplace(options_.data_dir, mutex_);
    store_->leave_checkpoints_to_another();
#endif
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
    reply.own.set(keys::err, base::code(err));
    if (err == Err::maintenance_until) reply.own.set(keys::date12, settings.maintenance_until);
    if (post.script == protocol::script_name(protocol::Verb::check_dat)) {
        reply.own.set(keys::OK_flag, err == Err::none ? 1 : 0);
    }
    return reply;
}

Reply Service::carry_out(const Request& request) {
    if (pool_) {
        std::unique_ptr<Store> store = pool_->take();
        Reply reply;
        try {
            reply = carry_out(request, *store);
        } catch (const Refusal&) {
            // Rolled back on a sound connection, which the next request may use: a new one would cost the
            // database a password exchange for every request turned away.
            pool_->give_back(std::move(store));
            throw;
        }
        // A request that fails otherwise takes its store with it: the connection may be what failed.
        pool_->give_back(std::move(store));
        return reply;
    }
    const std::lock_guard lock(mutex_);
    Reply reply = carry_out(request, *store_);
#ifndef __EMSCRIPTEN__
    checkpointer_->wake();
#endif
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
        throw;
    }
    return reply;
}

}  // namespace server
