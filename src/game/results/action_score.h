// The scores that a run earns while it is played.
#pragma once

#include "game/core/state/codes.h"

struct GameRoot;

namespace results {

enum class ScoredAction { 探索, つまずき, 移動, 製作, 料理, 食事, 飲み水, 睡眠, 入浴, トイレ };

// Scores a finished action from what it left in `g_object`.
void zscore(GameRoot& g, ScoredAction action);

void 飲食時jkp_up(GameRoot& g, ItemId food);
void 取得時jkp_up(GameRoot& g, ItemId item);

}  // namespace results
