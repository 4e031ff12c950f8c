// Puts the game back to "no run in progress" and brings up the title. It starts no run: a new game
// or a resume goes on from the state that it leaves.
#pragma once

struct GameRoot;

namespace core {

enum class InitStatus {
    launch = 0,         // also restores the saved run and plays the opening
    back_to_title = 2,  // shows the title at once
};

// The masters must have been built.
void init(GameRoot& g, InitStatus init実行ステータス);

}  // namespace core
