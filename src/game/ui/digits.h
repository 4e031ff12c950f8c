// Numbers drawn with digit clips. Frame d + 1 of a clip shows the digit d and frame 11 a minus sign;
// the clips of a number are counted from the right.
#pragma once

#include <string_view>

struct GameRoot;

namespace ui {

// The day and the clock of the status bar.
void 日数表示(GameRoot& g);
void 時間表示(GameRoot& g);

// The day-change banner and its rank panel. A rank of more than five digits is not drawn.
void 日数表示_日付変更時(GameRoot& g);
void リアルタイムランク順位表示(GameRoot& g, int number);

// One of the diary's scores "ts", "ss", "js" and "cs". More than six characters are not drawn.
void スコア表示(GameRoot& g, int score, std::string_view key);

// The place in a row (from 1) of `mc_ranklist`, and of `mc_pranking`.
void ランク表示(GameRoot& g, int rank, int row);
void ランク表示2(GameRoot& g, int rank, int row);

}  // namespace ui
