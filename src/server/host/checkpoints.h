// Copies what the commits have added to the SQLite database's log into the database file, on a thread and
// a connection of its own. Left to the commits, that copy and its flush would fall on one request in a
// hundred and make it several times slower. A commit is safe on disk before it, so nothing waits for it.
// The store's own connection must leave the copying to it (sqlite_store.h). A page has no threads, and the
// database that it keeps has no log, so its build leaves this out.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "sqlite/connection.h"

namespace server {

class Checkpointer {
public:
    // Every commit is made holding `writers`.
    Checkpointer(const std::string& data_dir, std::mutex& writers);

    // After a commit. The copy follows within a second, and an idle server never wakes.
    void wake();

private:
    void copy_when_woken(const std::stop_token& stop);

    sqlite::Connection db_;
    std::mutex& writers_;
    std::mutex mutex_;
    std::condition_variable_any woken_;
    bool is_due_ = false;
    std::jthread thread_;  // last, so that it stops first
};

}  // namespace server
