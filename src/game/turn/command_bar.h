// The command bars at the foot of the play screen. Every turn begins with a tap on one of them; they
// are hidden while a script plays, and `コマンドボタン表示` is the only way back to them.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace turn {

// The release of every numbered button of the three bars.
void h_cmd(GameRoot& g, const stage::Event& event);

// Draws the bar of the current scene.
void コマンドボタン表示(GameRoot& g);
void コマンドボタン全消し(GameRoot& g);

// Gives the first page its labels for standing at a cell again.
void コマンドボタン_移動終わり(GameRoot& g);

// The covers keep taps off the equipment buttons and the emotion icon of the status panel.
enum class CoverMode { メインコマンド, 戦闘, 移動開始時, mes表示, 感情更新 };
void アイコンカバーチェック更新(GameRoot& g, CoverMode mode);

// Plays and empties a queue of sparkles: 0 first page and status panel, 1 second page, 2 battle bar,
// 3 exploration panel.
void open待ちチェック(GameRoot& g, int queue);

// Shows the strategy's icon on the explore button.
void ch_btn1_bkg(GameRoot& g);

// Makes room for the strategy button in the handbook.
void ch_param_btn(GameRoot& g);

// Lays out the eat window for the panels that are unlocked.
void 飲食内UI表示更新(GameRoot& g);

}  // namespace turn
