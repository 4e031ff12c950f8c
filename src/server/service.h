// The game server without its transport: it takes a POST and gives the reply. Whatever a reply
// acknowledges is on disk before the reply exists.
#pragma once

#include <mutex>

#include "server/bulletins.h"
#include "server/chance.h"
#include "server/options.h"
#include "server/reply.h"
#include "server/request.h"

namespace server {

class Service {
public:
    // Throws std::runtime_error when the database cannot be opened.
    explicit Service(Options options);

    // Any thread may call. Every failure becomes an error reply.
    Reply answer(const Post& post);

private:
    Reply carry_out(const Request& request);

    const Options options_;
    std::mutex mutex_;  // guards all that follows
    Store store_;
    Bulletins bulletins_;
    Chance chance_;
    Checkpointer checkpointer_;
};

}  // namespace server
