#include "web/storage/database.h"

#include <emscripten/emscripten.h>
#include <sqlite3.h>

#include <map>

#include "sqlite/connection.h"
#include "web/storage/files.h"

namespace web::storage {
namespace {

// The functions of storage.js that the database calls. Names are the files' names in the page's storage.
// clang-format off
EM_JS(int, stored_size, (const char* name), { return webStorage.size(UTF8ToString(name)); });
EM_JS(void, copy_stored, (const char* name, void* into),
      { HEAPU8.set(webStorage.take(UTF8ToString(name)), into); });
EM_JS(void, store_chunks,
      (int request, const char* name, double size, const int* indices, int count, const void* bytes,
       int chunk),
      {
          const chunks = new Map();
          for (let i = 0; i < count; ++i) {
              const index = HEAP32[(indices >> 2) + i];
              const length = Math.min(chunk, size - index * chunk);
              chunks.set(index, HEAPU8.slice(bytes + i * chunk, bytes + i * chunk + length));
          }
          webStorage.store(UTF8ToString(name), size, chunks,
                           function(ok, full) { _web_storage_stored(request, ok, full); });
      });
// clang-format on

// What stored_size() says of a file that the storage does not hold, and before the storage has started.
constexpr int not_stored = -1;
constexpr int not_started = -2;

using Answer = std::function<void(bool ok, bool full)>;

std::map<int, Answer>& waiting() {
    static std::map<int, Answer> answers;
    return answers;
}

int next_request() {
    static int last = 0;
    return ++last;
}

// The library's defaults for a new connection become those of the desktop's SQLCipher, so that one file
// format serves both: the web build's library is a newer version, whose own defaults differ.
void use_the_desktops_format() {
    static const bool done = [] {
        sqlite3* scratch = nullptr;
        sqlite3_open(":memory:", &scratch);
        sqlite3_exec(scratch, "PRAGMA cipher_default_compatibility = 3", nullptr, nullptr, nullptr);
        sqlite3_close(scratch);
        return true;
    }();
    (void)done;
}

}  // namespace
}  // namespace web::storage

extern "C" EMSCRIPTEN_KEEPALIVE void web_storage_stored(int request, int ok, int full) {
    auto& waiting = web::storage::waiting();
    const auto found = waiting.find(request);
    if (found == waiting.end()) return;
    const web::storage::Answer answer = std::move(found->second);
    waiting.erase(found);
    answer(ok != 0, full != 0);
}

namespace web::storage {

Database::Database(platform::Timers& timers) : timers_(timers), self_(std::make_shared<Database*>(this)) {}

Database::~Database() {
    timers_.stop(completion_);
}

// When in doubt it exists, so that nobody makes a new key over it.
bool Database::exists(std::string_view file) const {
    return is_kept(std::string(file)) || stored_size(std::string(file).c_str()) != not_stored;
}

void Database::open(std::string file, std::string key, Completion done) {
    add(
        [this, file = std::move(file), key = std::move(key)] {
            if (key.empty()) throw sqlite::Error("no key");
            if (!is_kept(file)) {
                const int size = stored_size(file.c_str());
                if (size == not_started) throw sqlite::Error("the storage has not started");
                std::string bytes(std::max(size, 0), '\0');
                if (!bytes.empty()) copy_stored(file.c_str(), bytes.data());
                keep(file, std::move(bytes));
            }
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

// A statement that failed has rolled back, so whatever it wrote goes too.
void Database::store(platform::SqlResult result, Completion done) {
    if (file_.empty() || !changed(file_) || !result.ok) {
        if (!file_.empty() && changed(file_)) {
            settle(file_, false);
            reconnect();
        }
        completion_ = timers_.after(
            0, [this, result = std::move(result), done = std::move(done)] { finish(result, done); });
        return;
    }

    const Changes pending = changes(file_);
    std::vector<int> indices;
    std::string bytes;
    for (const Chunk& chunk : pending.chunks) {
        indices.push_back(chunk.index);
        bytes += chunk.bytes;
        bytes.resize(indices.size() * chunk_size);
    }
    const int request = next_request();
    waiting()[request] = [self = std::weak_ptr(self_), result = std::move(result), done = std::move(done)](
                             bool ok, bool full) mutable {
        const auto alive = self.lock();
        if (!alive) return;
        Database& database = **alive;
        settle(database.file_, ok);
        if (!ok) {
            result = {.error = full ? "the storage is full" : "the storage failed"};
            database.reconnect();
        }
        database.finish(result, done);
    };
    store_chunks(request, file_.c_str(), static_cast<double>(pending.size), indices.data(),
                 static_cast<int>(indices.size()), bytes.data(), chunk_size);
}

void Database::finish(const platform::SqlResult& result, const Completion& done) {
    running_ = false;
    if (done) done(result);
    if (!running_) run_next();
}

// A connection reads the file afresh: after a change that was put back, what it had read is stale.
void Database::connect() {
    connection_.reset();
    use_the_desktops_format();
    auto opened = std::make_unique<sqlite::Connection>(file_, key_);
    // The storage transaction is the commit, so the journal is needed only to roll back.
    opened->run_script("PRAGMA journal_mode = MEMORY");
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
