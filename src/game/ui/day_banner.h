// The banner that announces each new day and its weather, with the heroine's live rank under it.
// It blocks no input.
#pragma once

struct GameRoot;

namespace ui {

void 日付変更演出(GameRoot& g);

// Takes down a banner that is still playing.
void remove_day_banner(GameRoot& g);

// Shows today's weather in the status bar's icon and the background's rain.
void show_weather(GameRoot& g);

}  // namespace ui
