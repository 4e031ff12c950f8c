// Notices an action done over and over, which bores her or drives her wild.
#pragma once

#include "game/mind/emotion_check.h"

namespace mind {

// Counts the action of one emotion check (`id` is the item made or cooked), lets every counter
// decay, and tells whether any still stands high.
bool 連続行動(GameRoot& g, ItemId id, EmotionTrigger trigger);

}  // namespace mind
