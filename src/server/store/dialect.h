// What differs between the databases that the store runs on, each with its connection: the words of
// their SQL, the parts of the schema that each writes its own way, and the work that only one of them
// needs. The store's queries are written once, above it; SQLite's is in sqlite_dialect.cpp and
// PostgreSQL's in postgres_dialect.cpp, so that a build without PostgreSQL leaves that file out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/store.h"
#include "server/store/tables.h"

namespace server {

// One connection to the database, SQLite's or PostgreSQL's: the few calls that the queries need.
class Database {
public:
    virtual ~Database() = default;
    virtual std::vector<base::SqlRow> run(std::string_view sql,
                                          const base::SqlParameters& parameters = {}) = 0;
    virtual void run_script(const std::string& sql) = 0;
    // The statements one after the other, as run() would. PostgreSQL's sends them all at once, so that
    // together they cost one wait for the database.
    virtual std::vector<std::vector<base::SqlRow>> run_together(
        const std::vector<base::SqlStatement>& statements) = 0;
    virtual void transaction(const std::function<void()>& work) = 0;
    // Runs an INSERT and returns the `id` that it gave the new row.
    virtual std::int64_t insert(std::string_view sql, const base::SqlParameters& parameters) = 0;
};

class Dialect : public Database {
public:
    // SQLite keeps the order of the tables of a CROSS JOIN, which PostgreSQL's planner chooses itself.
    virtual std::string_view cross_join() const = 0;
    // Locks the rows that a SELECT finds until the transaction ends; empty where one transaction writes at
    // a time anyway.
    virtual std::string_view for_update() const = 0;
    // Whether the transactions of other connections run beside this one's, so that what this one found
    // may have changed before it writes.
    virtual bool has_other_writers() const = 0;
    // Holds `key` until the transaction ends, for the transactions that must take their turns.
    virtual void take_turns(std::int64_t key) = 0;
    virtual void take_turns(std::string_view key) = 0;

    // Runs `work`, which brings the schema up to date, while no other process does.
    virtual void alone(const std::function<void()>& work) { work(); }
    // The schema. The version of the schema after each step of its history (schema.cpp), the first from an
    // empty database; the one stored, 0 when there is none.
    virtual std::span<const int> versions() const = 0;
    virtual int stored_version() = 0;
    virtual void store_version(int version, bool is_first) = 0;
    virtual std::string column_type(const Column& column) const = 0;
    virtual std::string identifier(std::string_view name) const = 0;
    virtual std::string_view table_options(const Table& table) const = 0;
    // What the list of tables does not give: the tally's triggers, and what this database alone has. After
    // the tables of a schema that the steps up to `step` had made were brought up to date.
    virtual void add_own_schema(int step) = 0;

    // The queries that each answers its own way.
    virtual int rank_of(const Finish& finish) = 0;
    virtual std::vector<base::SqlRow> names_of(const std::vector<int>& runs) = 0;
    // The live ranking's places after the leading ones, the last of which is `last` at `place`.
    virtual std::vector<LiveEntry> entries_behind(int period, LiveEntry last, int place,
                                                  const std::vector<int>& places) = 0;
    // The player's ranked results, oldest first, with the rank of the best of each period, in one
    // statement, `user` being SQL for the player's id and @unranked its parameter; none where each
    // statement costs little.
    virtual std::optional<std::string> own_finishes_query(std::string_view user) const = 0;

    // What other processes changed, where they may share the database.
    virtual ChangeFeed* changes() { return nullptr; }
    // Around copying rows into an empty database, and after the rows of a table were added.
    virtual void begin_copy() {}
    virtual void end_copy() {}
    virtual void added_rows(std::string_view /*table*/) {}
};

}  // namespace server
