/*
 * Gives SQLite a file system whose files are strings in a map, and records what changed in the
 * kept ones. SQLite opens a file through open_file() and then works on it through the table of
 * methods, whose writes and truncations call touch() before they alter a byte. The database's side
 * calls keep() to load a file, changes() and contents() to learn what to store, and then settle()
 * to accept the changes or undo them. An open handle shares ownership of its file with the map, so
 * removing a name does not pull the bytes from under SQLite.
 */
#include "sql_library/files.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "sql_library/provider.h"

namespace sql_library {
namespace {

struct File {
    std::string bytes;
    // Set only by keep(). Files that SQLite creates itself stay false and record no changes.
    bool kept = false;
    // Since the last settle: each chunk as it was before its first change, and the size.
    std::map<int, std::string> before;
    // Also the mark of a changed file: it is set by the first touch() after a settle and empty
    // until then.
    std::optional<std::size_t> size_before;

    // Must run before the bytes or the size change, since it copies the old state. `to` is
    // exclusive.
    void touch(std::size_t from, std::size_t to) {
        if (!kept) return;
        if (!size_before) size_before = bytes.size();
        // Rounds down to a chunk's start: 100 bytes written at 1500 begin in the chunk at 1024 and
        // save chunk 1 alone.
        for (std::size_t start = from / chunk_size * chunk_size; start < to; start += chunk_size) {
            if (start >= *size_before) break;  // new: nothing to put back
            // try_emplace keeps the first copy, so later writes to the chunk cannot replace the
            // stored state. The last chunk of a file may be shorter than chunk_size.
            before.try_emplace(static_cast<int>(start / chunk_size), bytes.substr(start, chunk_size));
        }
    }
};

using Shared = std::shared_ptr<File>;

// The page has one SQL library, so the files are the process's.
std::map<std::string, Shared>& files() {
    static std::map<std::string, Shared> all;
    return all;
}

Shared find(const std::string& name) {
    const auto found = files().find(name);
    return found == files().end() ? nullptr : found->second;
}

// SQLite allocates this as raw memory and knows only `base`, which must stay first for the casts
// to work. No constructor or destructor runs, so the shared pointer is held through a plain one
// that open_file() creates and close_file() deletes.
struct Handle {
    sqlite3_file base;
    File* file;
    Shared* holder;  // keeps a deleted file alive while it is open
};

File& of(sqlite3_file* handle) {
    return *reinterpret_cast<Handle*>(handle)->file;
}

int close_file(sqlite3_file* handle) {
    delete reinterpret_cast<Handle*>(handle)->holder;
    return SQLITE_OK;
}

// Files live in memory, which WebAssembly counts in 32 bits.
std::size_t position(sqlite3_int64 offset) {
    return static_cast<std::size_t>(offset);
}

int read_file(sqlite3_file* handle, void* out, int amount, sqlite3_int64 offset) {
    const std::string& bytes = of(handle).bytes;
    // An offset past the end is pulled back to it, so the subtraction below cannot go under zero.
    const std::size_t from = std::min(position(offset), bytes.size());
    const std::size_t wanted = static_cast<std::size_t>(amount);
    const std::size_t available = std::min(bytes.size() - from, wanted);
    std::memcpy(out, bytes.data() + from, available);
    if (available == wanted) return SQLITE_OK;
    // SQLite expects the missing part of a short read to be zeros. Reading 1024 bytes of a
    // 100-byte file copies 100 and clears 924.
    std::memset(static_cast<char*>(out) + available, 0, wanted - available);
    return SQLITE_IOERR_SHORT_READ;
}

int write_file(sqlite3_file* handle, const void* in, int amount, sqlite3_int64 offset) {
    File& file = of(handle);
    const std::size_t from = position(offset);
    const std::size_t to = from + static_cast<std::size_t>(amount);
    // Before the resize, or touch() would take the new size for the old one.
    file.touch(from, to);
    // A write that starts past the end leaves a gap, which resize() fills with zeros.
    if (to > file.bytes.size()) file.bytes.resize(to);
    std::memcpy(file.bytes.data() + from, in, static_cast<std::size_t>(amount));
    return SQLITE_OK;
}

int truncate_file(sqlite3_file* handle, sqlite3_int64 size) {
    File& file = of(handle);
    // Only ever shortens; a larger size leaves the file as it is.
    if (position(size) >= file.bytes.size()) return SQLITE_OK;
    file.touch(position(size), file.bytes.size());
    file.bytes.resize(position(size));
    return SQLITE_OK;
}

// Nothing is durable here: the database stores a kept file's changes once its statement has committed.
int sync_file(sqlite3_file*, int) {
    return SQLITE_OK;
}

int file_size(sqlite3_file* handle, sqlite3_int64* size) {
    *size = static_cast<sqlite3_int64>(of(handle).bytes.size());
    return SQLITE_OK;
}

// One page and one connection: the lock is the page's own (see start() in storage.js).
int lock_file(sqlite3_file*, int) {
    return SQLITE_OK;
}

int check_reserved(sqlite3_file*, int* reserved) {
    *reserved = 0;
    return SQLITE_OK;
}

int control_file(sqlite3_file*, int, void*) {
    // Tells SQLite that the request is not handled here, so that it falls back on its own
    // behaviour.
    return SQLITE_NOTFOUND;
}

int sector_size(sqlite3_file*) {
    return chunk_size;
}

int characteristics(sqlite3_file*) {
    return SQLITE_IOCAP_SAFE_APPEND | SQLITE_IOCAP_POWERSAFE_OVERWRITE;
}

// Version 1 has no shared-memory methods, so write-ahead logging works only while the connection
// holds its lock exclusively.
const sqlite3_io_methods methods = {
    .iVersion = 1,
    .xClose = close_file,
    .xRead = read_file,
    .xWrite = write_file,
    .xTruncate = truncate_file,
    .xSync = sync_file,
    .xFileSize = file_size,
    .xLock = lock_file,
    .xUnlock = lock_file,
    .xCheckReservedLock = check_reserved,
    .xFileControl = control_file,
    .xSectorSize = sector_size,
    .xDeviceCharacteristics = characteristics,
};

int open_file(sqlite3_vfs*, const char* name, sqlite3_file* handle, int flags, int* out_flags) {
    auto* const opened = reinterpret_cast<Handle*>(handle);
    // SQLite passes no name for a temporary file. Such a file never enters the map and disappears
    // when its handle closes.
    Shared file = name ? find(name) : nullptr;
    if (!file) {
        if (!(flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
        file = std::make_shared<File>();
        if (name) files()[name] = file;
    }
    opened->base.pMethods = &methods;
    // Taken before the move below, which leaves `file` empty.
    opened->file = file.get();
    opened->holder = new Shared(std::move(file));
    if (out_flags) *out_flags = flags;
    return SQLITE_OK;
}

int delete_file(sqlite3_vfs*, const char* name, int) {
    // Removes the name only; an open handle keeps the bytes. A name that does not exist counts as
    // deleted.
    files().erase(name);
    return SQLITE_OK;
}

// The flags are ignored: whatever exists can be both read and written.
int access_file(sqlite3_vfs*, const char* name, int, int* result) {
    *result = find(name) != nullptr;
    return SQLITE_OK;
}

// There are no folders, so a name is already complete and stays the same key that keep() uses.
int full_name(sqlite3_vfs*, const char* name, int size, char* out) {
    sqlite3_snprintf(size, out, "%s", name);
    return SQLITE_OK;
}

int randomness(sqlite3_vfs*, int size, char* out) {
    // SQLite wants the number of bytes filled in, so a failure reports none.
    return sql_crypto_random(out, size) ? size : 0;
}

int sleep_for(sqlite3_vfs*, int microseconds) {
    return microseconds;
}

int current_time(sqlite3_vfs*, double* julian_day) {
    const auto since_1970 = std::chrono::system_clock::now().time_since_epoch();
    *julian_day = std::chrono::duration<double, std::ratio<86400>>(since_1970).count() + 2440587.5;
    return SQLITE_OK;
}

int last_error(sqlite3_vfs*, int, char*) {
    return 0;
}

sqlite3_vfs file_system = {
    .iVersion = 1,
    .szOsFile = sizeof(Handle),
    .mxPathname = 512,
    .zName = "web",
    .xOpen = open_file,
    .xDelete = delete_file,
    .xAccess = access_file,
    .xFullPathname = full_name,
    .xRandomness = randomness,
    .xSleep = sleep_for,
    .xCurrentTime = current_time,
    .xGetLastError = last_error,
};

}  // namespace

// Starts with no recorded changes. A handle opened earlier under this name goes on with the former
// file, so call this before the database is opened.
void keep(const std::string& name, std::string bytes) {
    auto file = std::make_shared<File>();
    file->bytes = std::move(bytes);
    file->kept = true;
    files()[name] = std::move(file);
}

bool is_kept(const std::string& name) {
    const Shared file = find(name);
    return file && file->kept;
}

// True after any write within a kept file, even one that put the same bytes there.
bool changed(const std::string& name) {
    const Shared file = find(name);
    return file && file->size_before;
}

Changes changes(const std::string& name) {
    const Shared file = find(name);
    if (!file) return {};
    const std::size_t size = file->bytes.size();
    std::vector<std::size_t> starts;
    for (const auto& [index, bytes] : file->before)
        starts.push_back(static_cast<std::size_t>(index) * chunk_size);
    // Chunks past the old end were not there before, so they are not in `before`.
    const std::size_t old_end = file->size_before.value_or(size);
    // Growth from 2500 to 4000 bytes starts at 2048 and adds chunks 2 and 3. Chunk 2 held old
    // bytes too and may already be in the list, which is why duplicates are removed below.
    for (std::size_t start = old_end / chunk_size * chunk_size; start < size; start += chunk_size) {
        starts.push_back(start);
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    Changes out{.size = static_cast<std::int64_t>(size)};
    for (const std::size_t start : starts) {
        // Chunks that a truncation cut off have no bytes left to store; `size` tells the storage
        // where the file now ends.
        if (start < size) out.chunks.push_back(static_cast<int>(start / chunk_size));
    }
    return out;
}

void settle(const std::string& name, bool stored) {
    const Shared file = find(name);
    if (!file || !file->size_before) return;
    if (!stored) {
        for (const auto& [index, bytes] : file->before) {
            const std::size_t start = static_cast<std::size_t>(index) * chunk_size;
            // The file may have been truncated since, and replace() throws when its start lies
            // past the end.
            if (file->bytes.size() < start + bytes.size()) file->bytes.resize(start + bytes.size());
            file->bytes.replace(start, bytes.size(), bytes);
        }
        // Cuts off what was appended. A 3000-byte file that was cut to 1000 has chunks 0 to 2 put
        // back, the last with 952 bytes, and is 3000 long again.
        file->bytes.resize(*file->size_before);
    }
    // In both cases the present bytes now count as the stored ones, and the next touch() starts a
    // new record.
    file->before.clear();
    file->size_before.reset();
}

void forget(const std::string& name) {
    files().erase(name);
}

// The reference points into the file that the map owns, so it also ends when the name is kept
// anew, forgotten or deleted.
const std::string& contents(const std::string& name) {
    static const std::string none;
    const Shared file = find(name);
    return file ? file->bytes : none;
}

}  // namespace sql_library

// The SQL library is built without a file system of its own and asks for one here.
extern "C" int sqlite3_os_init() {
    // The 1 makes this the default file system, so connections get it without naming it.
    return sqlite3_vfs_register(&sql_library::file_system, 1);
}

extern "C" int sqlite3_os_end() {
    return SQLITE_OK;
}
