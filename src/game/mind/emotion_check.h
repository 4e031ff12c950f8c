// After an action the heroine may change her emotion, at most once. The "fe" pages of a script ask.
#pragma once

#include "game/core/state/mind.h"

struct GameRoot;

namespace mind {

enum class EmotionTrigger {
    探索,
    つまずき,
    虹,
    災害,
    大災害,
    製作,
    料理,
    水汲み,
    迷い,
    起床,
    睡眠妨害,
    入浴,
    トイレ,
    戦闘受け,
    戦闘攻め,
    釣り,
    病気発生,
    heart_p,
    heart_m,
    叫び,
    飲水,
    飲食,
    錯乱経過,
};

// Moves the scales and returns what she feels now, without making it current. Only exploring waits
// for the present emotion to run its course.
Emotion 感情チェック(GameRoot& g, EmotionTrigger trigger);

}  // namespace mind
