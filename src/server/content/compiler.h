// Reads the files of content/ into an island. This is the quick half of the compiler, which also runs
// when a server starts; checks.h holds the thorough half.
#pragma once

#include "base/bundle.h"
#include "server/content/island.h"

namespace server::content {

// The island is whole only when no problem was added. Its places point into `files`.
Island read_island(base::Bundle files, Problems& problems);

}  // namespace server::content
