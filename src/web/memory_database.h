// Stand-ins for the encrypted database and the key store, held in the page's memory: enough for the
// game to start and play, and gone when the page is. The browser's own storage replaces them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/database.h"
#include "platform/key_store.h"
#include "platform/timers.h"

namespace web {

// Understands the few forms of statement that the game writes: creating a table, selecting all of its
// rows, inserting a row of values, and updating or deleting the rows where one column equals a value.
class MemoryDatabase : public platform::Database {
public:
    explicit MemoryDatabase(platform::Timers& timers) : timers_(timers) {}

    bool exists(std::string_view file) const override;
    void open(std::string file, std::string key, Completion done) override;
    void execute(platform::Statement statement, Completion done) override;
    void transaction(std::vector<platform::Statement> statements, Completion done) override;

    struct Table {
        std::vector<std::string> columns;
        std::vector<std::vector<base::SqlValue>> rows;
    };
    using Tables = std::map<std::string, Table, std::less<>>;

private:
    void complete(Completion done, platform::SqlResult result);

    platform::Timers& timers_;
    std::map<std::string, Tables, std::less<>> files_;
    Tables* open_ = nullptr;
};

// Runs one statement on `tables`. Throws std::invalid_argument for a statement that it cannot read.
platform::SqlResult run_statement(MemoryDatabase::Tables& tables, const platform::Statement& statement);

class MemoryKeyStore : public platform::KeyStore {
public:
    explicit MemoryKeyStore(platform::Timers& timers) : timers_(timers) {}

    void read(std::string entry, std::function<void(std::optional<std::string>)> done) override;
    void write(std::string entry, std::string key, std::function<void(bool)> done) override;

private:
    platform::Timers& timers_;
    std::map<std::string, std::string> keys_;
};

}  // namespace web
