// The game server without its transport: it takes a POST and gives the reply. Whatever a reply
// acknowledges is on disk before the reply exists.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "server/bulletins.h"
#include "server/chance.h"
#include "server/options.h"
#include "server/reply.h"
#include "server/request.h"
#ifndef __EMSCRIPTEN__
#include "server/store/checkpoints.h"
#endif

namespace server {

class Service {
public:
    // Throws std::runtime_error when the database cannot be opened.
    explicit Service(Options options);

    // Any thread may call. Every failure becomes an error reply.
    Reply answer(const Post& post);

private:
    // PostgreSQL's connections, one for each request under way, kept for the next ones.
    class Pool {
    public:
        explicit Pool(std::string parameters) : parameters_(std::move(parameters)) {}
        std::unique_ptr<Store> take();
        void give_back(std::unique_ptr<Store> store);

    private:
        const std::string parameters_;
        std::mutex mutex_;  // guards the idle stores
        std::vector<std::unique_ptr<Store>> idle_;
    };

    Reply carry_out(const Request& request);
    Reply carry_out(const Request& request, Store& store);

    const Options options_;
    Bulletins bulletins_;
    Chance chance_;
    // SQLite: one store, for one request at a time. Every commit is made holding `mutex_`.
    std::mutex mutex_;
    std::unique_ptr<Store> store_;
#ifndef __EMSCRIPTEN__
    std::optional<Checkpointer> checkpointer_;
#endif
    // PostgreSQL: the database's own transactions keep concurrent requests apart.
    std::optional<Pool> pool_;
};

}  // namespace server
