// What she murmurs in her sleep. A few dreams reach the diary or ease her loneliness.
#pragma once

#include "game/core/script.h"

struct GameRoot;

namespace body {

Script dream_talk(GameRoot& g, int lines);

}  // namespace body
