// Where the service finds its database. The host opens it and hands it to the service, so that a build
// holds only the stores that it can run: a page has neither PostgreSQL nor a thread to copy a log.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "server/store/sqlite_store.h"
#include "server/store/store.h"

namespace server {

class Stores {
public:
    virtual ~Stores() = default;

    // Whether other processes write to the database too, so that what they change shows only when read.
    virtual bool is_shared() const = 0;

    // Runs `work` on a store that no other work uses meanwhile. Any thread may call.
    virtual void use(const std::function<void(Store&)>& work) = 0;
};

// An SQLite file that this process alone opens: one use at a time, and every commit made holding
// `writers()`. With a `key` of random bytes, the file is encrypted.
class OneFile : public Stores {
public:
    explicit OneFile(const std::string& data_dir, std::string_view key = {},
                     Journal journal = Journal::log_by_commits);

    bool is_shared() const override { return false; }
    void use(const std::function<void(Store&)>& work) override;

protected:
    std::mutex& writers() { return writers_; }

    // After each use that did not throw, still holding `writers()`.
    virtual void after_use() {}

private:
    std::mutex writers_;
    Store store_;
};

}  // namespace server
