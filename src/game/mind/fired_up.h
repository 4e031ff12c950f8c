// Focused or awakened, the heroine goes about things with a will, and the messages say so.
#pragma once

#include "game/core/game_root.h"

namespace mind {

inline bool is_fired_up(const GameRoot& g) {
    return g.感情 == Emotion::集中 || g.感情 == Emotion::覚醒;
}

}  // namespace mind
