// Runs statements on the local database for callers that only need to know whether they worked.
#pragma once

#include <functional>
#include <vector>

#include "platform/database.h"

struct GameRoot;

namespace saves {

using Done = std::function<void(bool ok)>;  // may be empty

// All of them take effect, or none.
void run_statements(GameRoot& g, std::vector<platform::Statement> statements, Done done);

}  // namespace saves
