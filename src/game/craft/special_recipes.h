// Special recipes wait for things to happen in her life on the island. Each check is called where
// its kind of thing happens. A recipe whose conditions are all met silently joins the ordinary
// waiting lists, from which a later insight discloses it.
#pragma once

#include "game/core/state/codes.h"

struct GameRoot;

namespace craft {

void 開示チェック_りびーる(GameRoot& g);
void 特殊開示チェック_製作時(GameRoot& g);
void 特殊開示チェック_探索lv実績(GameRoot& g, int level, Terrain terrain);
void 開示チェック_襲撃経験(GameRoot& g);
void 開示チェック_腐れ(GameRoot& g);
void 開示チェック_取得(GameRoot& g);
void 開示チェック_ratdmg(GameRoot& g);
void 開示チェック_取得_睡眠時(GameRoot& g);

}  // namespace craft
