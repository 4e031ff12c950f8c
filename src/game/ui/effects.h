// Small decorations: the screen shake, sparkles, and the colours of the handbook's texts.
#pragma once

#include <string_view>

#include "game/core/state/ui.h"

struct GameRoot;

namespace ui {

// Jolts the background that many times, as hard as `g_object.d_shake` says.
void 画面揺らし(GameRoot& g, int steps);

// Shows the element, with one burst of sparkles over it.
void 新キラキラ演出(GameRoot& g, const SparkleTarget& target);

// Sparkles around the dialog, until they are removed.
void dialogキラキラ演出(GameRoot& g);
void dialogキラキラ消去(GameRoot& g);

void パラメータ文字色変更(GameRoot& g, bool ill);
void 感情文字色変更(GameRoot& g, std::string_view colour);  // "white", "blue", "pink" or "orange"

}  // namespace ui
