// The fifteen emotions: their names and classes, and what each does to the heroine.
#pragma once

#include <string_view>

#include "game/core/state/mind.h"

struct GameRoot;

namespace mind {

std::string_view emotion_name(Emotion emotion);

// Every emotion is either positive or negative.
bool is_positive(Emotion emotion);

// Its letters in `m_感情分類obj`: the class, the family and the stage.
std::string_view class_code(Emotion emotion);

// Installs the emotion's effects. Confusion draws its four ability factors afresh.
void 感情効果更新(GameRoot& g, Emotion emotion);

// Greys the commands that the emotion refuses, and takes a wild heroine's equipment off.
void 感情効果行動制限表示(GameRoot& g);

enum class ConfusedCommand { 製作, 料理, 水汲み, 叫ぶ, 釣り };

// True when confusion spoiled the command: its failure is playing, and the caller stops at once.
bool 錯乱チェック(GameRoot& g, ConfusedCommand command);

}  // namespace mind
