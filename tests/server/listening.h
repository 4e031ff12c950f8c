// A test with a server listening on a loopback port over a scratch database, and a player of it.
#pragma once

#include <gtest/gtest.h>

#include "server/host/listener.h"
#include "server/host/stores.h"
#include "server/service.h"
#include "tests/server/over_http.h"
#include "tests/server/scratch_database.h"
#include "tests/server/scratch_folder.h"

namespace server::testing {

class ListeningTest : public ::testing::Test {
protected:
    const ScratchFolder folder;
    const ScratchDatabase database;
    const Options options{
        .data_dir = folder.path(), .settings = settings::defaults(), .database = database.parameters()};
    Service service{options, open_stores(options)};
    Listener listener{service, "127.0.0.1", 0};
    Player player = player_at(listener.url());
};

}  // namespace server::testing
