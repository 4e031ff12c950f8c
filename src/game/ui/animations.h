// Short presentations inside a message script: the small window that shows one picture for two
// seconds, the event picture that the message window moves below, and the heart cut-in.
#pragma once

#include <string_view>

#include "game/core/state/codes.h"
#include "game/core/state/mind.h"

struct GameRoot;

namespace ui {

// Small windows. They show nothing while the run's pictures are off.
void アニメ準備_病気(GameRoot& g, Illness illness);
void アニメ準備_上手(GameRoot& g);
void アニメ準備_ダメージ(GameRoot& g, std::string_view kind);
void アニメ準備_感情(GameRoot& g, Emotion emotion);
void アニメ準備_探索レベル(GameRoot& g, int level);

bool 小アニメ実行中(const GameRoot& g);

// Takes a running small window down early.
void stop_small_window(GameRoot& g);

// Fades in the event picture `g_object.evcg_id`.
void アニメ準備_evcg(GameRoot& g);

// Takes it down, if there is one, and puts the message window back.
void remove_event_picture(GameRoot& g);

// Beats the heart, plays the cut-in and then lets the held script go on.
void heartボタン演出(GameRoot& g);

}  // namespace ui
