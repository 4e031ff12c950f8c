// Copies an SQLite server's data into a PostgreSQL database, for a server that outgrows one machine.
#pragma once

#include <string>

namespace server {

// Copies every table whole, in one transaction, then checks that each holds as many rows as before.
// Refuses a database that holds anything already. Returns what it copied, a line a table.
// Throws std::runtime_error.
std::string migrate(const std::string& data_dir, const std::string& postgres);

}  // namespace server
