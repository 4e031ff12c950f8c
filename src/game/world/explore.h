// The explore command, the heart of a turn: time passes, the story has first say, the cell becomes
// better known, and she meets whatever the pools hold.
#pragma once

#include <string>

struct GameRoot;

namespace world {

void 探索(GameRoot& g);

// The line in which a heroine gone wild almost remembers something, or the empty text.
enum class Handiwork { craft = 1, cook };
std::string 野生化改善チェック(GameRoot& g, Handiwork work);

}  // namespace world
