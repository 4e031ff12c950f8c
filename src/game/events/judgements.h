// Every action asks the story whether it has something to say. A judgement advances the chains and
// returns its pages, which the caller puts into its own script; it may also set a battle up.
#pragma once

#include "game/core/script.h"
#include "game/core/state/codes.h"

struct GameRoot;

namespace events {

Script ev判定_到着時(GameRoot& g);
void ev判定_日付変更時(GameRoot& g);
void ev判定_災害発生時(GameRoot& g);
void ev判定_災害終了時(GameRoot& g);

// Pages from this one take the place of the whole exploration.
Script ev判定_探索時(GameRoot& g);

// Pages take the place of the shout's outcome, unless `g_object.叫び時キャンセル無しflag` is set.
Script ev判定_叫び時(GameRoot& g);

Script ev判定_製作時(GameRoot& g);  // of the item in `g_object.id`
Script ev判定_取得時(GameRoot& g, ItemId id);
void ev判定_ひらめき時(GameRoot& g, ItemId recipe);
void ev判定_装備時(GameRoot& g);

Script ev判定_戦闘勝利時(GameRoot& g, AnimalId enemy);
Script ev判定戦闘逃亡時(GameRoot& g, AnimalId enemy);
Script ev判定_攻撃受け時(GameRoot& g);
Script ev判定_戦闘敗北時(GameRoot& g);

Script ev判定_heart使用時(GameRoot& g, int points);
Script ev判定_飲食時(GameRoot& g);
Script ev判定_飲水時(GameRoot& g);
Script ev判定_起床時(GameRoot& g);
Script ev判定_自動排泄時(GameRoot& g);
Script ev判定_排泄時(GameRoot& g);

}  // namespace events
