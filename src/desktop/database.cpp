#include "desktop/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "sqlite/connection.h"

namespace desktop {

using Rows = std::vector<base::SqlRow>;

// Long enough for the player to be reading the dialog that a save opens.
constexpr int checkpoint_delay_ms = 500;

Database::Database(std::filesystem::path folder, platform::Steps& steps)
    : folder_(std::move(folder)), steps_(steps) {}

Database::~Database() {
    steps_.stop(checkpoint_);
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
    if (steps_.running(checkpoint_)) return;
    checkpoint_ = steps_.start(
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

namespace {

constexpr const char* reserve_file = "reserve";

}  // namespace

bool Database::holds_reserve() const {
    std::error_code error;
    return std::filesystem::file_size(folder_ / reserve_file, error) == platform::reserve_bytes && !error;
}

// What it gives back is there for the next commit at once; a failed commit has not touched the disk.
void Database::give_up_reserve(Completion done) {
    const bool full = full_;
    attempt(
        [&] {
            std::error_code error;
            std::filesystem::remove(folder_ / reserve_file, error);
            if (error) throw sqlite::Error("could not give up the reserve: " + error.message());
            return Rows();
        },
        std::move(done));
    full_ = full;
}

// Written whole under another name first, so that a reserve is either held whole or not at all.
void Database::take_reserve(Completion done) {
    attempt(
        [&] {
            const std::filesystem::path taking = folder_ / (std::string(reserve_file) + "-new");
            try {
                write_reserve(taking);
            } catch (const sqlite::Error&) {
                std::error_code ignored;
                std::filesystem::remove(taking, ignored);
                throw;
            }
            std::error_code error;
            std::filesystem::rename(taking, folder_ / reserve_file, error);
            if (error) throw sqlite::Error("could not take the reserve: " + error.message());
            return Rows();
        },
        std::move(done));
}

void Database::write_reserve(const std::filesystem::path& file) {
    // Bytes that look random, as a file system that compresses would keep zeros in next to nothing.
    std::string bytes(platform::reserve_bytes, '\0');
    std::uint64_t state = 0x9e3779b97f4a7c15;
    for (char& byte : bytes) {
        state = state * 6364136223846793005 + 1442695040888963407;
        byte = static_cast<char>(state >> 56);
    }
    const auto failed = [&](int code) {
        const bool full = code == ENOSPC || code == EDQUOT;
        return sqlite::Error(std::string("could not write the reserve: ") + std::strerror(code),
                             full ? SQLITE_FULL : SQLITE_IOERR);
    };
    const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) throw failed(errno);
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t written = ::write(out, bytes.data() + at, bytes.size() - at);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int code = written < 0 ? errno : ENOSPC;
            ::close(out);
            throw failed(code);
        }
        at += static_cast<std::size_t>(written);
    }
    // The room is only held once the file system has given it the blocks.
    const int synced = ::fsync(out) == 0 ? 0 : errno;
    ::close(out);
    if (synced != 0) throw failed(synced);
}

namespace {

// "unreadable-20261230-105700", and a number after it should that be taken.
std::filesystem::path aside_folder(const std::filesystem::path& folder) {
    const std::string name = platform::aside_name(std::chrono::system_clock::now());
    std::filesystem::path aside = folder / name;
    for (int more = 2; std::filesystem::exists(aside); ++more) {
        aside = folder / (name + "-" + std::to_string(more));
    }
    return aside;
}

}  // namespace

void Database::set_aside(std::string file, std::string key_entry, Completion done) {
    namespace fs = std::filesystem;
    connection_.reset();
    attempt(
        [&] {
            std::error_code error;
            const fs::path aside = aside_folder(folder_);
            fs::create_directory(aside, error);
            if (!error) fs::permissions(aside, fs::perms::owner_all, error);
            for (const std::string& copied : {key_entry + ".key", key_entry + ".keyring"}) {
                if (!error && fs::exists(folder_ / copied))
                    fs::copy_file(folder_ / copied, aside / copied, error);
            }
            // The file first, so that no log is ever left beside the file that it belongs to, and all
            // put back should one of them not move.
            std::vector<std::string> moved;
            for (const std::string& name : {file, file + "-wal", file + "-shm", file + "-journal"}) {
                if (error || !fs::exists(folder_ / name)) continue;
                fs::rename(folder_ / name, aside / name, error);
                if (!error) moved.push_back(name);
            }
            if (error) {
                std::error_code ignored;
                for (const std::string& name : moved) fs::rename(aside / name, folder_ / name, ignored);
            }
            if (error) throw sqlite::Error("could not set the file aside: " + error.message());
            return Rows();
        },
        std::move(done));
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
        full_ = false;
    } catch (const sqlite::Error& error) {
        result.error = error.what();
        full_ = error.code == SQLITE_FULL;
    }
    steps_.answer(std::move(done), std::move(result));
}

}  // namespace desktop
