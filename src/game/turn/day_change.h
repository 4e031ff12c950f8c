// Everything that happens at midnight. Only the clock calls it.
#pragma once

struct GameRoot;

namespace turn {

// `日数` is the new day already, the hour is 0, and `分` may still hold 60 or more.
void change_day(GameRoot& g);

}  // namespace turn
