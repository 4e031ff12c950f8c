// The game's encrypted SQL database. Statements run in the order they were given.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql_value.h"

namespace platform {

struct Statement {
    std::string sql;
    base::SqlParameters parameters;  // {{":status", 1}}
};

struct SqlResult {
    bool ok = false;
    std::string error;
    std::vector<base::SqlRow> rows;  // of the last statement
};

class Database {
public:
    using Completion = std::function<void(const SqlResult&)>;

    virtual ~Database() = default;

    // Files are named within the data folder. Opening creates a missing one.
    virtual bool exists(std::string_view file) const = 0;
    virtual void open(std::string file, std::string key, Completion done) = 0;

    // A completion, which may be empty, follows a durable commit.
    virtual void execute(Statement statement, Completion done) = 0;
    // All of the statements take effect, or none.
    virtual void transaction(std::vector<Statement> statements, Completion done) = 0;

    // Whether the device's storage is full: the last change that it was asked to keep, the game's or
    // that of a server sharing the storage, was refused for want of room. What was kept before stays.
    virtual bool storage_full() const { return false; }

    // Moves a file that cannot be read out of the way, under a name of its own in the same storage,
    // with a copy of the key entry `key_entry` beside it, and deletes nothing: the file can then be
    // handed in with a problem report, and opening `file` makes a new one. Any connection to it is closed.
    virtual void set_aside(std::string file, std::string key_entry, Completion done) {
        (void)file;
        (void)key_entry;
        if (done) done({.error = "this storage cannot set a file aside"});
    }
};

}  // namespace platform
