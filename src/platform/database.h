// The game's encrypted SQL database. Statements run in the order they were given.
#pragma once

#include <chrono>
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

// The reserve's size. The end of a run rewrites a few pages of the game's database: its save's status and
// the result kept to send. The page's storage holds the file in records of 32 KiB, and a commit writes each
// record that holds a changed page whole: the end of the tests' run wrote 3 of them, 86 KiB. A machine's
// disk writes only the pages, twice: into the log and then the file. The room is also what a browser takes
// for a save that it refuses once it is full, until it tidies its files (up to a few times the records that
// the save wrote over): the page makes one such refusal before it learns that the storage is full, and
// then asks for room before it writes again (storage.js), so the reserve holds that and the end.
constexpr int reserve_bytes = 1024 * 1024;

// The name that a front end gives the place where `Database::set_aside` moves an unreadable file, and
// before which it may add what tells two of one second apart: "unreadable-" and the UTC time of `when` to
// the second, as "unreadable-20261230-105700".
std::string aside_name(std::chrono::system_clock::time_point when);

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

    // Room held back in the device's storage, beside the files, for what must be kept when it is full: the
    // end of a run, which the game gives it up for, so that a game closed at the dialog that says the
    // storage is full cannot undo a death. It is taken back once there is room again. A storage that holds
    // none says so, and cannot take one.
    virtual bool holds_reserve() const { return false; }
    virtual void give_up_reserve(Completion done) {
        if (done) done({.error = "this storage holds no reserve"});
    }
    // Fails for want of room, which storage_full() then says, and leaves the storage as it was.
    virtual void take_reserve(Completion done) {
        if (done) done({.error = "this storage holds no reserve"});
    }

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
