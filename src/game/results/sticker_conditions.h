// What it takes to earn each sticker: the award at the end of a run, and the hint in the album.
#pragma once

#include <string>
#include <vector>

#include "game/core/state/server_client.h"

struct GameRoot;

namespace results {

// At most one sticker that the player lacks. A run that ends again after a restart gets the same one.
std::vector<StickerAward> 入手シール判定(GameRoot& g);
void 新規シール追加(GameRoot& g, const std::vector<StickerAward>& award);

std::string シール説明解読(const GameRoot& g, const StickerCondition& condition);

}  // namespace results
