// The game server without its transport: it takes a POST and gives the reply. Whatever a reply
// acknowledges is on disk before the reply exists.
#pragma once

#include <memory>

#include "server/bulletins.h"
#include "server/chance.h"
#include "server/options.h"
#include "server/reply.h"
#include "server/request.h"
#include "server/stores.h"

namespace server {

class Service {
public:
    // `stores` is the database, as the host opened it.
    Service(Options options, std::unique_ptr<Stores> stores);

    // Any thread may call. Every failure becomes an error reply.
    Reply answer(const Post& post);

private:
    Reply carry_out(const Request& request, Store& store);

    const Options options_;
    const std::unique_ptr<Stores> stores_;
    Bulletins bulletins_;
    Chance chance_;
};

}  // namespace server
