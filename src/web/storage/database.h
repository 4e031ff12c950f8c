// The game's database in the browser: one SQLCipher file, in the same format as the desktop's, kept in
// the page's storage (storage.js). Statements run one at a time, in order. A statement that changes the
// file completes only once the changed chunks are stored, all in one storage transaction, so that a page
// closed or killed at any moment leaves the last completed commit or the new one. When the storage
// refuses them (it is full, say), the statement fails and the file is as it was before it.
//
// The page calls Module.storage.start() (storage.js) before the game uses one of these; until then every
// file may exist and none opens.
#pragma once

#include <deque>
#include <memory>

#include "platform/database.h"
#include "platform/steps.h"

namespace sqlite {
class Connection;
}

namespace web::storage {

class Database : public platform::Database {
public:
    // The files are named within `folder`, which is empty or ends in "/": one for each server, as on the
    // desktop, so that trying another server costs neither the account nor the save. A file that only
    // `earlier_folder`, the name that an earlier build gave the same folder, holds is taken from there.
    explicit Database(platform::Steps& steps, std::string folder = {}, std::string earlier_folder = {});
    ~Database() override;

    bool exists(std::string_view file) const override;
    void open(std::string file, std::string key, Completion done) override;
    void execute(platform::Statement statement, Completion done) override;
    void transaction(std::vector<platform::Statement> statements, Completion done) override;
    // The storage is the page's, which the server in the page shares.
    bool storage_full() const override;
    // A record of the page's storage beside the files, one for all of them: the storage is the origin's.
    bool holds_reserve() const override;
    void give_up_reserve(Completion done) override;
    void take_reserve(Completion done) override;
    // Under "unreadable-" and the time, before the file's own name, with the key's entry beside it.
    void set_aside(std::string file, std::string key_entry, Completion done) override;

private:
    using Rows = std::vector<base::SqlRow>;
    struct Job {
        std::function<Rows()> work;
        Completion done;
    };

    void add(std::function<Rows()> work, Completion done);
    void run_next();
    void store(platform::SqlResult result, Completion done);
    // The storage's answer to what is not a statement, in a step.
    std::function<void(bool ok)> answer(Completion done, std::string failure);
    void finish(const platform::SqlResult& result, const Completion& done);
    void connect();
    void reconnect();
    sqlite::Connection& connection();

    // The folder that holds `file`, or would.
    std::string folder_of(std::string_view file) const;

    platform::Steps& steps_;
    const std::string folder_;
    const std::string earlier_folder_;
    std::deque<Job> jobs_;
    bool running_ = false;
    platform::TimerId completion_;
    std::string file_;
    std::string key_;
    std::unique_ptr<sqlite::Connection> connection_;
    // Lets a storage answer that comes after the destructor find nobody.
    std::shared_ptr<Database*> self_;
};

}  // namespace web::storage
