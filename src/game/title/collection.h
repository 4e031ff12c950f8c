// The item collection: which items the player has ever found, and the text in which the server
// keeps that.
#pragma once

#include <string>
#include <string_view>

#include "game/core/state/title.h"

struct GameRoot;

namespace title {

// Sorts and numbers the lists that the item master has filled.
void アイテム順番設定(GameRoot& g);

// Marks what the text lists as found, and returns its share of the collection in percent.
int icコンプ率算出(GameRoot& g, std::string_view text);
std::string icテキスト変換(const CollectionLists& lists);

int アイテムコンプ率算出(const CollectionLists& lists);

// Adds the finds that a restored save holds.
void ロード時g_ic_arr更新(GameRoot& g);

}  // namespace title
