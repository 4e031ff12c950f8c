// A thin, blocking wrapper around one SQLCipher connection, for the game's database and the server's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

struct Error : std::runtime_error {
    explicit Error(const std::string& what, int code = 0) : std::runtime_error(what), code(code) {}
    int code;  // the library's result code, or 0 where it gave none
};

// For one thread at a time. Every failure throws an Error.
class Connection {
public:
    // Creates a missing file. With a key, which must be random bytes, the file is encrypted.
    explicit Connection(const std::string& path, std::string_view key = {});
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Runs one statement with named parameters. It is prepared once and kept.
    std::vector<base::SqlRow> run(std::string_view sql, const base::SqlParameters& parameters = {});

    // Runs any number of statements that take no parameters.
    void run_script(const std::string& sql);

    // Commits when `work` returns and rolls back when it throws.
    void transaction(const std::function<void()>& work);

    std::int64_t last_insert_id() const;
    int changed_rows() const;

private:
    void unlock(std::string_view key);
    sqlite3_stmt* prepared(std::string_view sql);
    void check(int status) const;

    sqlite3* handle_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace sqlite
