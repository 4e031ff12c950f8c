#include "web/storage/database.h"

#include <chrono>

#include "base/text.h"
#include "platform/server_folder.h"
#include "sql_library/files.h"
#include "sqlite/connection.h"
#include "web/storage/stored.h"

namespace web::storage {

Database::Database(platform::Steps& steps, std::string folder, std::string earlier_folder)
    : steps_(steps),
      folder_(std::move(folder)),
      earlier_folder_(std::move(earlier_folder)),
      self_(std::make_shared<Database*>(this)) {}

Database::~Database() {
    steps_.stop(completion_);
}

// When in doubt it exists, so that nobody makes a new key over it, nor a new file beside the one kept under
// the folder's earlier name.
std::string Database::folder_of(std::string_view file) const {
    return platform::found_folder(folder_, {earlier_folder_}, [file](const std::string& folder) {
        return is_stored(base::cat(folder, file));
    });
}

bool Database::exists(std::string_view file) const {
    return is_stored(base::cat(folder_of(file), file));
}

void Database::open(std::string file, std::string key, Completion done) {
    add(
        [this, file = base::cat(folder_of(file), file), key = std::move(key)] {
            if (key.empty()) throw sqlite::Error("no key");
            load(file);
            file_ = file;
            key_ = key;
            connect();
            return Rows();
        },
        std::move(done));
}

void Database::execute(platform::Statement statement, Completion done) {
    add([this,
         statement = std::move(statement)] { return connection().run(statement.sql, statement.parameters); },
        std::move(done));
}

void Database::transaction(std::vector<platform::Statement> statements, Completion done) {
    add(
        [this, statements = std::move(statements)] {
            Rows rows;
            connection().transaction([&] {
                for (const platform::Statement& statement : statements) {
                    rows = connection().run(statement.sql, statement.parameters);
                }
            });
            return rows;
        },
        std::move(done));
}

bool Database::storage_full() const {
    return full();
}

bool Database::holds_reserve() const {
    return storage::holds_reserve();
}

// Not statements either: the game gives the reserve up and takes it back only between its own.
void Database::give_up_reserve(Completion done) {
    storage::give_up_reserve(answer(std::move(done), "the storage could not give up the reserve"));
}

void Database::take_reserve(Completion done) {
    storage::take_reserve(answer(std::move(done), "the storage could not take the reserve"));
}

std::function<void(bool ok)> Database::answer(Completion done, std::string failure) {
    return [self = std::weak_ptr(self_), done = std::move(done), failure = std::move(failure)](bool ok) {
        const auto alive = self.lock();
        if (!alive || !done) return;
        (*alive)->steps_.dispatch([&] { done({.ok = ok, .error = ok ? "" : failure}); });
    };
}

// Not a statement: its answer comes once the storage has moved the records, and nothing that follows
// waits for it, since the game has nothing more to run on an unreadable file.
void Database::set_aside(std::string file, std::string key_entry, Completion done) {
    const std::string folder = folder_of(file);
    const std::string name = base::cat(folder, file);
    if (file_ == name) {
        connection_.reset();
        file_.clear();
    }
    // To the millisecond, so that one set aside never lands on another.
    const auto now = std::chrono::system_clock::now();
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::string aside = base::cat(folder, platform::aside_name(now), "-", milliseconds, "/");
    storage::set_aside(name, aside + file, key_entry, aside + key_entry,
                       answer(std::move(done), "the storage could not set the file aside"));
}

void Database::add(std::function<Rows()> work, Completion done) {
    jobs_.push_back({std::move(work), std::move(done)});
    if (!running_) run_next();
}

void Database::run_next() {
    if (jobs_.empty()) return;
    running_ = true;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    platform::SqlResult result;
    try {
        result.rows = job.work();
        result.ok = true;
    } catch (const sqlite::Error& error) {
        result.error = error.what();
    }
    store(std::move(result), std::move(job.done));
}

// A statement that failed goes back whole: the file to what is stored, and the connection, which keeps
// no journal to roll back by, opened afresh over it.
void Database::store(platform::SqlResult result, Completion done) {
    if (file_.empty() || !sql_library::changed(file_) || !result.ok) {
        if (!file_.empty() && !result.ok) {
            sql_library::settle(file_, false);
            reconnect();
        }
        completion_ = steps_.after(
            0, [this, result = std::move(result), done = std::move(done)] { finish(result, done); });
        return;
    }

    storage::store(file_, [self = std::weak_ptr(self_), result = std::move(result), done = std::move(done)](
                              bool ok, bool full) mutable {
        const auto alive = self.lock();
        if (!alive) return;
        Database& database = **alive;
        if (!ok) {
            result = {.error = full ? "the storage is full" : "the storage failed"};
            database.reconnect();
        }
        database.finish(result, done);
    });
}

// The game hears of the statement in a step: the storage answers from the browser's loop, and the game's
// faults go where its others do. After a commit the next statement runs even once the game has stopped, so
// that what it asked to keep is kept.
void Database::finish(const platform::SqlResult& result, const Completion& done) {
    running_ = false;
    if (done) steps_.dispatch([&] { done(result); });
    if (!running_) run_next();
}

// A connection reads the file afresh: after a change that was put back, what it had read is stale.
void Database::connect() {
    connection_.reset();
    use_the_desktops_format();
    auto opened = std::make_unique<sqlite::Connection>(file_, key_);
    // The storage transaction is the commit, and a statement that fails is undone by putting the file back
    // (store() above). A journal would only roll back too, at the cost of encrypting each page that a
    // commit changes once more.
    opened->run_script("PRAGMA journal_mode = OFF");
    connection_ = std::move(opened);
}

void Database::reconnect() {
    try {
        connect();
    } catch (const sqlite::Error&) {
        // Every statement from now on fails, and the file stays as it was stored.
    }
}

sqlite::Connection& Database::connection() {
    if (!connection_) throw sqlite::Error("the database is not open");
    return *connection_;
}

}  // namespace web::storage
