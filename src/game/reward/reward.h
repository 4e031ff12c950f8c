// Rewarded videos, offered on the title screen and on the result screen. Points are credited only
// once the server has confirmed them.
#pragma once

#include "game/core/state/reward.h"
#include "stage/element.h"

struct GameRoot;

namespace reward {

void set_up_advertising(GameRoot& g);

void CreateRewardAd(GameRoot& g, RewardPlacement scene);
void load_re_ad(GameRoot& g);
void DestroyReward(GameRoot& g);

void h_reward_title(GameRoot& g, const stage::Event& event);
void h_diary_reward(GameRoot& g, const stage::Event& event);
void ShowReward(GameRoot& g);

}  // namespace reward
