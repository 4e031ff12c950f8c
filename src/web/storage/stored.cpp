/*
 * Moves whole database files between the kept files in memory and the page's storage, and passes
 * on the storage's answers. load() copies a stored file into memory, and store() sends back the
 * parts that changed. Each request to the storage files a callback under a new number in
 * waiting(), and web_storage_stored() later runs it by that number, followed by the hook. The flag
 * behind full() is shared by all files, so it tells of the last store or taking of the reserve,
 * whichever file that was for.
 */
#include "web/storage/stored.h"

#include <emscripten/emscripten.h>
#include <sqlite3.h>

#include <map>
#include <vector>

#include "platform/database.h"
#include "sql_library/files.h"
#include "sqlite/connection.h"

namespace web::storage {
namespace {

// The functions of storage.js. Names are the files' names in the page's storage.
// clang-format off
EM_JS(int, stored_size, (const char* name), { return webStorage.size(UTF8ToString(name)); });
EM_JS(void, copy_stored, (const char* name, void* into),
      { HEAPU8.set(webStorage.take(UTF8ToString(name)), into); });
EM_JS(int, stored_part, (const char* name), { return webStorage.part(UTF8ToString(name)); });
// The slices are copies made during the call, so the caller's buffers may go as soon as it
// returns. Each part starts at a multiple of `part` in `bytes`, and only the file's last one is
// cut to what `size` leaves.
EM_JS(void, store_parts,
      (int request, const char* name, double size, const int* indices, int count, const void* bytes,
       int part),
      {
          const parts = new Map();
          for (let i = 0; i < count; ++i) {
              const index = HEAP32[(indices >> 2) + i];
              const length = Math.min(part, size - index * part);
              parts.set(index, HEAPU8.slice(bytes + i * part, bytes + i * part + length));
          }
          webStorage.store(UTF8ToString(name), size, parts,
                           function(ok, full) { _web_storage_stored(request, ok, full); });
      });
EM_JS(void, set_file_aside,
      (int request, const char* name, const char* aside, const char* entry, const char* aside_entry), {
          webStorage.setAside(UTF8ToString(name), UTF8ToString(aside), UTF8ToString(entry),
                              UTF8ToString(aside_entry),
                              function(ok, full) { _web_storage_stored(request, ok, full); });
      });
EM_JS(int, holds_stored_reserve, (), { return webStorage.holdsReserve() ? 1 : 0; });
EM_JS(void, give_up_stored_reserve, (int request),
      { webStorage.giveUpReserve(function(ok, full) { _web_storage_stored(request, ok, full); }); });
EM_JS(void, take_stored_reserve, (int request, int size),
      { webStorage.takeReserve(size, function(ok, full) { _web_storage_stored(request, ok, full); }); });
// clang-format on

// What stored_size() says of a file that the storage does not hold, before the storage has started, and
// of one that it holds but cannot put together.
constexpr int not_stored = -1;
constexpr int not_started = -2;
constexpr int incomplete = -3;

using Answer = std::function<void(bool ok, bool full)>;

std::map<int, Answer>& waiting() {
    static std::map<int, Answer> answers;
    return answers;
}

std::function<void()>& answered() {
    static std::function<void()> hook;
    return hook;
}

int next_request() {
    static int last = 0;
    return ++last;
}

bool& refused_for_room() {
    static bool full = false;
    return full;
}

}  // namespace
}  // namespace web::storage

extern "C" EMSCRIPTEN_KEEPALIVE void web_storage_stored(int request, int ok, int full) {
    auto& waiting = web::storage::waiting();
    const auto found = waiting.find(request);
    if (found == waiting.end()) return;
    // Moved out and erased first, so that the callback may file requests of its own and storing()
    // no longer counts this one.
    const web::storage::Answer answer = std::move(found->second);
    waiting.erase(found);
    answer(ok != 0, full != 0);
    if (web::storage::answered()) web::storage::answered()();
}

namespace web::storage {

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

bool is_stored(const std::string& file) {
    // A file in memory counts even if the storage has no record of it yet. Of the negative sizes
    // only not_stored means absent: an incomplete file still exists.
    return sql_library::is_kept(file) || stored_size(file.c_str()) != not_stored;
}

void load(const std::string& file) {
    if (sql_library::is_kept(file)) return;
    const int size = stored_size(file.c_str());
    if (size == not_started) throw sqlite::Error("the storage has not started");
    if (size == incomplete)
        throw sqlite::Error("a part of the stored file is missing or short", SQLITE_CORRUPT);
    // Only not_stored is still negative here, so a file that the storage lacks starts as an empty
    // kept file.
    std::string bytes(std::max(size, 0), '\0');
    if (!bytes.empty()) copy_stored(file.c_str(), bytes.data());
    sql_library::keep(file, std::move(bytes));
}

// The storage keeps a file in records of a part each, which a commit writes whole: the parts that hold a
// changed chunk, or every part of a file that is stored otherwise (by an earlier build, in a record a chunk).
void store(const std::string& file, std::function<void(bool ok, bool full)> done) {
    const sql_library::Changes pending = sql_library::changes(file);
    const std::string& bytes = sql_library::contents(file);
    constexpr int chunks_a_part = part_size / sql_library::chunk_size;
    std::vector<int> parts;
    if (stored_part(file.c_str()) == part_size) {
        for (const int chunk : pending.chunks) {
            // Comparing with the last part alone is enough when the chunks come in ascending
            // order. At 32 chunks a part, chunks 3, 31 and 40 give parts 0, 0 and 1, and the
            // second 0 is dropped.
            if (parts.empty() || parts.back() != chunk / chunks_a_part)
                parts.push_back(chunk / chunks_a_part);
        }
    } else {
        // A file of 70000 bytes gives parts 0, 1 and 2, starting at 0, 32768 and 65536.
        for (std::int64_t at = 0; at < pending.size; at += part_size) {
            parts.push_back(static_cast<int>(at / part_size));
        }
    }
    std::string written;
    for (const int part : parts) {
        written.append(bytes, static_cast<std::size_t>(part) * part_size, part_size);
        // append() stops at the end of the file, so a short last part is padded to full length to
        // keep every part at its multiple of part_size. For 70000 bytes, part 2 brings 4464 and is
        // padded to 32768; store_parts() works out the 4464 again and leaves the padding out.
        written.resize(written.size() / part_size * part_size + (written.size() % part_size ? part_size : 0));
    }
    const int request = next_request();
    // The file is settled before `done` runs, because after a failure `done` may open a connection
    // that reads it afresh.
    waiting()[request] = [file, done = std::move(done)](bool ok, bool full) {
        sql_library::settle(file, ok);
        refused_for_room() = full;
        done(ok, full);
    };
    // The size goes as a double, since a JavaScript number holds whole values exactly far beyond
    // 32 bits.
    store_parts(request, file.c_str(), static_cast<double>(pending.size), parts.data(),
                static_cast<int>(parts.size()), written.data(), part_size);
}

bool storing() {
    // Requests to set a file aside or to change the reserve wait in the same map, so they count
    // too.
    return !waiting().empty();
}

bool full() {
    return refused_for_room();
}

void set_aside(const std::string& file, const std::string& aside, const std::string& key_entry,
               const std::string& aside_entry, std::function<void(bool ok)> done) {
    const int request = next_request();
    waiting()[request] = [file, done = std::move(done)](bool ok, bool) {
        // On failure the file stays in memory as it was. The flag behind full() is left alone
        // either way.
        if (ok) sql_library::forget(file);
        done(ok);
    };
    set_file_aside(request, file.c_str(), aside.c_str(), key_entry.c_str(), aside_entry.c_str());
}

bool holds_reserve() {
    return holds_stored_reserve() != 0;
}

void give_up_reserve(std::function<void(bool ok)> done) {
    const int request = next_request();
    // Leaves full() as the last store() or take_reserve() set it, even when the room is given up.
    waiting()[request] = [done = std::move(done)](bool ok, bool) { done(ok); };
    give_up_stored_reserve(request);
}

void take_reserve(std::function<void(bool ok)> done) {
    const int request = next_request();
    waiting()[request] = [done = std::move(done)](bool ok, bool full) {
        refused_for_room() = full;
        done(ok);
    };
    take_stored_reserve(request, platform::reserve_bytes);
}

void after_each_answer(std::function<void()> hook) {
    answered() = std::move(hook);
}

}  // namespace web::storage
