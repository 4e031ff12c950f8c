// The store on a PostgreSQL database, which any number of processes may share.
#pragma once

#include <memory>
#include <string>

#include "server/store/dialect.h"

namespace server {

// `parameters` are libpq's. Of several processes that open an empty or older database together, one brings
// its schema up to date while the others wait.
std::unique_ptr<Dialect> postgres_database(const std::string& parameters);

}  // namespace server
