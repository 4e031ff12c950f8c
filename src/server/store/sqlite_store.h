// The store on an SQLite file that this process alone opens.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "server/store/dialect.h"

namespace server {

enum class Checkpoints {
    by_commits,  // each commit copies the log into the file when it has grown
    by_another,  // a Checkpointer does (checkpoints.h)
};

// The file in a folder that exists, created when it is missing. With a `key` of random bytes, it is
// encrypted.
std::unique_ptr<Dialect> sqlite_file(const std::string& data_dir, std::string_view key = {},
                                     Checkpoints checkpoints = Checkpoints::by_commits);

}  // namespace server
