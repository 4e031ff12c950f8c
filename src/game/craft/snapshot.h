// Takes stock of what the heroine could spend at her cell. The lists, the recipe window and the
// plan read only this snapshot, which lives in `g_object`.
#pragma once

#include <map>

#include "game/core/state/codes.h"

struct GameRoot;

namespace craft {

// Fills `資源`, `総個数` and `総耐久`.
void 資源データ生成(GameRoot& g);

// Fills `my水量` and `無限水質id`.
void my水量データ取得(GameRoot& g);

// For every food held, how many of its units are about to spoil.
std::map<ItemId, int> 期限切れ数取得(const GameRoot& g);

}  // namespace craft
