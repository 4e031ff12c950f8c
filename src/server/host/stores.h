// The databases that a server on a machine of its own runs on: PostgreSQL, shared by any number of
// processes, or an SQLite file that this process owns, with its log copied into it on a thread beside
// the requests.
#pragma once

#include <memory>

#include "server/options.h"
#include "server/stores.h"

namespace server {

// PostgreSQL when `options` name its connection parameters, else the SQLite file in `data_dir`. Either way
// the schema is brought up to date, or refused, before this returns.
std::unique_ptr<Stores> open_stores(const Options& options);

}  // namespace server
