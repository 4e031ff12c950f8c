// A thin, blocking wrapper around one connection to a PostgreSQL server, for the game server's store.
// It takes SQL with named parameters, as SQLite does, so that both run the same statements.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql_value.h"

struct pg_conn;
struct pg_result;

namespace postgres {

struct Error : std::runtime_error {
    Error(const std::string& message, std::string state = {})
        : std::runtime_error(message), state(std::move(state)) {}

    static constexpr const char* serialization_failure = "40001";

    // Two transactions got in each other's way, and trying again will do.
    bool is_conflict() const;

    std::string state;  // the server's SQLSTATE, empty when the fault is not the server's
};

// For one thread at a time. Every failure throws an Error.
class Connection {
public:
    // `parameters` are libpq's, such as "host=127.0.0.1 port=5432 dbname=shiokaze user=shiokaze".
    explicit Connection(const std::string& parameters);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Runs one statement whose parameters are named `@name`. It is prepared once and kept.
    std::vector<base::SqlRow> run(std::string_view sql, const base::SqlParameters& parameters = {});

    // Runs the statements one after the other, as run() would, but sends them all before it reads the
    // first reply, so that together they cost one wait for the server. Their rows, in their order.
    std::vector<std::vector<base::SqlRow>> run_together(const std::vector<base::SqlStatement>& statements);

    // Runs any number of statements that take no parameters.
    void run_script(const std::string& sql);

    // Commits when `work` returns and rolls back when it throws. Each statement sees what was committed
    // before it began, and what others wrote waits for the rows that it locks. A transaction that the
    // server ends for a conflict with another, such as a deadlock, is tried again, a few times.
    void transaction(const std::function<void()>& work);

    using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

private:
    struct Prepared {
        std::string name;
        std::vector<std::string> parameters;  // the name of $1, $2, ...
    };

    class Bound;

    const Prepared& prepared(std::string_view sql);
    std::vector<Result> pipelined(const std::vector<base::SqlStatement>& statements, bool with_begin);
    // The first statement of a transaction, which sends the BEGIN too. A connection that the server closed,
    // when it restarted or the network failed, shows only when used; so this, which has done nothing yet,
    // is tried once more on a new connection.
    void first_in_transaction(const std::function<void()>& send);
    void reconnect();
    void roll_back();

    std::unique_ptr<pg_conn, void (*)(pg_conn*)> handle_;
    std::map<std::string, Prepared, std::less<>> statements_;
    bool begin_is_due_ = false;  // in a transaction that has run no statement yet
};

}  // namespace postgres
