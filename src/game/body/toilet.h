// The toilet: a visit that she chooses, or the relief that cannot wait.
#pragma once

struct GameRoot;

namespace body {

void トイレ(GameRoot& g);

// Runs before every command. When it returns true, its script is playing instead of the command.
bool 自発的排泄チェック(GameRoot& g);

}  // namespace body
