// The store on an SQLite file that this process alone opens.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "server/store/dialect.h"

namespace server {

// Where a transaction is kept until it commits: the host's choice.
enum class Journal {
    // A log beside the file, synced at every commit, since a reply is a promise; each commit copies the
    // log into the file when it has grown.
    log_by_commits,
    // The same log, which the host's Checkpointer copies into the file (server/host/checkpoints.h).
    log_by_another,
    // In memory, only to roll back, with no log: for a host that keeps the file itself once a request has
    // committed, as the page's does.
    in_memory,
};

// The file in a folder that exists, created when it is missing. With a `key` of random bytes, it is
// encrypted.
std::unique_ptr<Dialect> sqlite_file(const std::string& data_dir, std::string_view key = {},
                                     Journal journal = Journal::log_by_commits);

}  // namespace server
