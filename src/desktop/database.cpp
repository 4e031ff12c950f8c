#include "desktop/database.h"

#include "sqlite/connection.h"

namespace desktop {

using Rows = std::vector<base::SqlRow>;

// Long enough for the player to be reading the dialog that a save opens.
constexpr int checkpoint_delay_ms = 500;

Database::Database(std::filesystem::path folder, platform::Timers& timers)
    : folder_(std::move(folder)), timers_(timers) {}

Database::~Database() {
    timers_.stop(checkpoint_);
}

bool Database::exists(std::string_view file) const {
    // When in doubt it exists, so that nobody makes a new key over it.
    std::error_code error;
    return std::filesystem::exists(folder_ / file, error) || error;
}

void Database::open(std::string file, std::string key, Completion done) {
    attempt(
        [&] {
            if (key.empty()) throw sqlite::Error("no key");
            auto opened = std::make_unique<sqlite::Connection>(folder_ / file, key);
            opened->run_script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
            connection_ = std::move(opened);
            return Rows();
        },
        std::move(done));
}

void Database::execute(platform::Statement statement, Completion done) {
    attempt([&] { return run(statement); }, std::move(done));
}

void Database::transaction(std::vector<platform::Statement> statements, Completion done) {
    attempt(
        [&] {
            Rows rows;
            connection().transaction([&] {
                for (const platform::Statement& statement : statements) rows = run(statement);
            });
            checkpoint_soon();
            return rows;
        },
        std::move(done));
}

Rows Database::run(const platform::Statement& statement) {
    return connection().run(statement.sql, statement.parameters);
}

// Should a commit fill the log before then, SQLite copies it at once, as it always did.
void Database::checkpoint_soon() {
    if (timers_.running(checkpoint_)) return;
    checkpoint_ = timers_.start(
        {.interval_ms = checkpoint_delay_ms, .on_complete = [this] { checkpoint(); }, .ambient = true});
}

// A copy that fails is only made later: the log keeps every commit until it is copied.
void Database::checkpoint() {
    if (!connection_) return;
    try {
        connection_->run_script("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const sqlite::Error&) {
    }
}

sqlite::Connection& Database::connection() {
    if (!connection_) throw sqlite::Error("the database is not open");
    return *connection_;
}

void Database::attempt(const std::function<Rows()>& work, Completion done) {
    platform::SqlResult result;
    try {
        result.rows = work();
        result.ok = true;
    } catch (const sqlite::Error& error) {
        result.error = error.what();
    }
    if (done) timers_.after(0, [done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace desktop
