// Which emotions the heroine could move to now: those whose scales stand high enough, less those that
// her condition or the occasion rules out.
#pragma once

#include <vector>

#include "game/mind/emotion_check.h"

namespace mind {

// How much her body and the island weigh on her. Any strain keeps the finer emotions away.
int 感情制約チェック(const GameRoot& g);

// The current emotion is never ruled out while its threshold holds.
std::vector<Emotion> open_candidates(GameRoot& g, EmotionTrigger trigger, int strain);

}  // namespace mind
