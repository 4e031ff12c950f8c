/*
 * Opens an SQLite database, encrypted when a key is given, and runs SQL on it. `run` fetches a
 * compiled statement from `statements_`, binds the parameters by name, copies out the rows and
 * leaves the statement ready for its next use. Transactions are ordinary statements sent through
 * `run` around the caller's work. The connection owns the handle and the kept statements, and
 * finalizes the statements before it closes the handle.
 */
#include "sqlite/connection.h"

#define SQLITE_HAS_CODEC
#include <sqlite3.h>

#include <memory>

#include "base/list.h"
#include "base/text.h"

namespace sqlite {
namespace {

using Type = base::SqlValue::Type;

int bind_value(sqlite3_stmt* statement, int index, const base::SqlValue& value) {
    if (value.is_null()) return sqlite3_bind_null(statement, index);
    if (value.type() == Type::integer) return sqlite3_bind_int64(statement, index, value.integer());
    if (value.type() == Type::real) return sqlite3_bind_double(statement, index, value.real());
    // The value outlives the binding: `run` clears its bindings before it returns.
    const std::string_view bytes = value.bytes();
    if (value.type() == Type::text) {
        return sqlite3_bind_text(statement, index, bytes.data(), base::count(bytes), SQLITE_STATIC);
    }
    return sqlite3_bind_blob(statement, index, bytes.data(), base::count(bytes), SQLITE_STATIC);
}

base::SqlValue column_value(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    // A blob of length zero comes back as a null pointer, hence the test below. The pointer is
    // fetched before the byte count, since fetching may convert the value and change its length.
    const auto* const data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    std::string bytes = data ? std::string(data, sqlite3_column_bytes(statement, column)) : "";
    return type == SQLITE_TEXT ? base::SqlValue(std::move(bytes)) : base::SqlValue::blob(std::move(bytes));
}

base::SqlRow current_row(sqlite3_stmt* statement) {
    base::SqlRow row;
    const int columns = sqlite3_column_count(statement);
    row.columns.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        row.columns.emplace_back(sqlite3_column_name(statement, column), column_value(statement, column));
    }
    return row;
}

// Resetting keeps the old bindings, so they are cleared too; a parameter left out of the next run
// is then NULL and not the last run's value.
void make_ready_again(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace

Connection::Connection(const std::string& path, std::string_view key) {
    try {
        check(sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
        sqlite3_busy_timeout(handle_, 5000);
        if (!key.empty()) unlock(key);
    } catch (const Error&) {
        // The destructor does not run when a constructor throws, and `unlock` may have kept a
        // statement already. The handle cannot close while one is left.
        for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(handle_);
        throw;
    }
}

Connection::~Connection() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(handle_);
}

void Connection::unlock(std::string_view key) {
    check(sqlite3_key(handle_, key.data(), base::count(key)));
    // Plain SQLite would ignore the key without a word.
    if (run("PRAGMA cipher_version").empty()) throw Error("the SQL library cannot encrypt");
    // Stretching only protects guessable keys. A wrong key shows at the first read.
    run_script("PRAGMA kdf_iter = 2; PRAGMA cipher_page_size = 1024; SELECT count(*) FROM sqlite_master");
}

std::vector<base::SqlRow> Connection::run(std::string_view sql, const base::SqlParameters& parameters) {
    // The map keeps ownership; this pointer merely resets the statement on every way out,
    // exceptions included.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> statement(prepared(sql), make_ready_again);
    for (const auto& [name, value] : parameters) {
        // Indexes start at 1, so 0 means not found. The name includes its prefix, as in ":id".
        const int index = sqlite3_bind_parameter_index(statement.get(), name.c_str());
        if (index == 0) throw Error(base::cat("no parameter ", name, " in: ", sql));
        check(bind_value(statement.get(), index, value));
    }

    std::vector<base::SqlRow> rows;
    int status = 0;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(current_row(statement.get()));
    if (status != SQLITE_DONE) check(status);
    return rows;
}

void Connection::run_script(const std::string& sql) {
    check(sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr));
}

void Connection::transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so that waiting for another writer happens before `work`
    // begins. Transactions do not nest: a second BEGIN fails.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Some failures, such as a full disk, have rolled back already.
        if (!sqlite3_get_autocommit(handle_)) sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t Connection::last_insert_id() const {
    return sqlite3_last_insert_rowid(handle_);
}

int Connection::changed_rows() const {
    return sqlite3_changes(handle_);
}

sqlite3_stmt* Connection::prepared(std::string_view sql) {
    if (const auto kept = statements_.find(sql); kept != statements_.end()) return kept->second;
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_, sql.data(), base::count(sql), &statement, nullptr));
    // Reached after a successful compile, so a faulty statement is not kept.
    statements_.emplace(sql, statement);
    return statement;
}

void Connection::check(int status) const {
    // The message belongs to the latest call on the handle, so check a status before making
    // another call.
    if (status != SQLITE_OK) throw Error(sqlite3_errmsg(handle_), status);
}

}  // namespace sqlite
