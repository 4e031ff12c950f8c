// The game's database: one SQLCipher file in the data folder. A statement is committed before the call
// returns and only its completion is put off, so no write is ever left pending at exit. A commit is on the
// disk in the log when it returns; the log is copied into the file a moment later, once the game is idle,
// so that a save does not wait for that copy.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/database.h"
#include "platform/steps.h"

namespace sqlite {
class Connection;
}

namespace desktop {

class Database : public platform::Database {
public:
    Database(std::filesystem::path folder, platform::Steps& steps);
    ~Database() override;

    bool exists(std::string_view file) const override;
    void open(std::string file, std::string key, Completion done) override;
    void execute(platform::Statement statement, Completion done) override;
    void transaction(std::vector<platform::Statement> statements, Completion done) override;
    bool storage_full() const override { return full_; }
    // A file of its own in the data folder, "reserve", of bytes that no file system can pack smaller.
    bool holds_reserve() const override;
    void give_up_reserve(Completion done) override;
    void take_reserve(Completion done) override;
    // Into a folder of its own in the data folder, "unreadable-" and the time: the file with its log, and
    // a copy of the key store's files of the entry (key_store.h), which stay where they are.
    void set_aside(std::string file, std::string key_entry, Completion done) override;

protected:
    // Throws when the statement fails.
    virtual std::vector<base::SqlRow> run(const platform::Statement& statement);
    // Writes the reserve's bytes to the disk; throws, with SQLITE_FULL for want of room, when it cannot.
    virtual void write_reserve(const std::filesystem::path& file);

private:
    sqlite::Connection& connection();
    void attempt(const std::function<std::vector<base::SqlRow>()>& work, Completion done);
    void checkpoint_soon();
    void checkpoint();

    std::filesystem::path folder_;
    platform::Steps& steps_;
    std::unique_ptr<sqlite::Connection> connection_;
    platform::TimerId checkpoint_;
    bool full_ = false;
};

}  // namespace desktop
