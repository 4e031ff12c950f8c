// The room that the game holds back in the device's storage (platform::Database), given up to keep the end
// of a run when the storage is full, and taken back once there is room again.
#pragma once

#include <functional>

struct GameRoot;

namespace saves {

// Takes the reserve back unless it is held, then runs `then`; also when the storage holds none, or cannot
// take it for another reason than room. Without room for it, runs `full` instead, when it is given.
void hold_reserve(GameRoot& g, std::function<void()> then, std::function<void()> full = nullptr);

}  // namespace saves
