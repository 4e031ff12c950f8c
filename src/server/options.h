// What a server is started with. The service takes the settings, the clock and the seed; the host opens
// the database by the rest (host/stores.h, or the page's own).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "settings/settings.h"

namespace server {

struct Options {
    std::string data_dir;  // exists already
    settings::Settings settings;

    // For repeatable tests: a clock in seconds since 1970, and a seed for everything drawn by chance.
    std::function<std::int64_t()> clock;
    std::optional<std::uint64_t> seed;

    // PostgreSQL's connection parameters, for a database that other processes share. Without them the
    // database is an SQLite file in `data_dir`, which this process alone may open.
    std::string database;

    // Random bytes that encrypt the SQLite file, for a server whose file others could read: the one in a
    // browser's storage. The desktop's own folder needs none.
    std::string key;
};

}  // namespace server
