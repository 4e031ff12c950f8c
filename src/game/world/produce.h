// Mushroom logs and fires give something back each day, and a lost fire leaves charcoal. The goods
// wait in two queues until a script hands them over.
#pragma once

#include <vector>

#include "game/core/script.h"
#include "game/core/state/codes.h"
#include "game/core/state/world.h"

struct GameRoot;

namespace world {

// The day's produce at her cell.
std::vector<Produce> 回収判定(GameRoot& g);

std::vector<Produce> 消失回収判定_たき火消失(GameRoot& g, const std::vector<ItemId>& fires);

// Sums the goods by item, in the order of first occurrence.
std::vector<ItemCount> 消失回収まとめ(const std::vector<Produce>& produce);

// Hands over both queues.
Script 回収mesチェック(GameRoot& g);

// Hands over at once the charcoal of fires used up by crafting or cooking.
Script 製作料理時消失回収mes作成(GameRoot& g, const std::vector<ItemCount>& goods);

}  // namespace world
