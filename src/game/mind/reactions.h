// How the heroine takes each thing that she does or that befalls her: what it does to the scales.
#pragma once

#include "game/mind/emotion_check.h"

namespace mind {

// Moves the scales by the trigger and by her condition, and clamps them.
void 強度算出(GameRoot& g, EmotionTrigger trigger);

// The felt temperature is hard to bear, or dangerously cold.
bool is_too_hot_or_cold(const GameRoot& g);
bool is_freezing(const GameRoot& g);

}  // namespace mind
