// The state that reward/ owns: the rewarded video on offer, and what it has earned.
#pragma once

#include <memory>

namespace platform {
class AdPlacement;
}

enum class RewardPlacement { none = 0, title = 1, result = 2 };

struct RewardState {
    std::shared_ptr<platform::AdPlacement> rewardedVideoAd;
    RewardPlacement RewardScene = RewardPlacement::none;
    bool IsRewardComplete = false;
    int pausePosition = 0;  // of the music, in milliseconds
};
