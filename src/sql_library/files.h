// The file system under the SQL library in the browser. Every file lives in memory. A kept file, one that
// the browser's storage holds, also remembers what it was when it was last stored, chunk by chunk, so that
// the database can hand the changed chunks to the storage in one piece, or put them back when that fails.
// Other files (journals and scratch files) are only memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sql_library {

constexpr int chunk_size = 1024;  // the database's page

struct Changes {
    std::int64_t size = 0;
    std::vector<int> chunks;  // the index of each chunk that changed or is new, in order
};

// Makes or replaces a kept file, as it is stored.
void keep(const std::string& name, std::string bytes);
bool is_kept(const std::string& name);

bool changed(const std::string& name);
Changes changes(const std::string& name);
// The changes were stored, or they were not and the file goes back to what is stored.
void settle(const std::string& name, bool stored);

// The file is no longer in memory, kept or not; whoever still has it open keeps it until closing it.
void forget(const std::string& name);

// What the file holds now (nothing for a file that does not exist), until it next changes.
const std::string& contents(const std::string& name);

}  // namespace sql_library
