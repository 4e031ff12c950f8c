// Makes a restored run fit the game as it is now: the masters may have grown, and a record written
// by an earlier version lacks the keys that came later.
#pragma once

#include <functional>
#include <string_view>

struct GameRoot;

namespace saves {

// Whether the record lacks a key, named by its path: "g_ev.e9".
using Lacks = std::function<bool(std::string_view path)>;

void repair_restored_run(GameRoot& g, const Lacks& lacks);

}  // namespace saves
