// The web build has no PostgreSQL: the built-in server in the page keeps its database in the page's
// storage, so a connection to a PostgreSQL server is refused.
#include "postgres/connection.h"

namespace postgres {

bool Error::is_conflict() const {
    return false;
}

Connection::Connection(const std::string&) : handle_(nullptr, [](pg_conn*) {}) {
    throw Error("the web build has no PostgreSQL");
}

Connection::~Connection() = default;

std::vector<base::SqlRow> Connection::run(std::string_view, const base::SqlParameters&) {
    throw Error("the web build has no PostgreSQL");
}

std::vector<std::vector<base::SqlRow>> Connection::run_together(const std::vector<base::SqlStatement>&) {
    throw Error("the web build has no PostgreSQL");
}

void Connection::run_script(const std::string&) {
    throw Error("the web build has no PostgreSQL");
}

void Connection::transaction(const std::function<void()>&) {
    throw Error("the web build has no PostgreSQL");
}

}  // namespace postgres
