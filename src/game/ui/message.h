// The message window. A command fills `g_表示mes` and calls `mes表示準備`; the window then shows the
// script page by page, runs its command pages, and ends by showing the command bar of the scene.
//
// While a page is being read, the commands right after it that only compute (the clock, illness,
// emotions, the next battle step) run ahead, so whatever they have to say is ready to follow it.
#pragma once

#include "game/core/script.h"
#include "stage/element.h"

struct GameRoot;

namespace ui {

// Starts playing `g_表示mes`.
void mes表示準備(GameRoot& g);

// Plays this script in place of whatever `g_表示mes` holds.
void play_script(GameRoot& g, Script script);

// One display step: runs the commands that are due, shows the next page and looks ahead.
void mes表示(GameRoot& g);

// Drops the script with its pending wait and blink, for when a run is left.
void stop_script(GameRoot& g);

// Puts the window and its next indicator below an event picture, or back in their usual place.
enum class MessagePlace { usual, lowered };
void place_message_window(GameRoot& g, MessagePlace place);

void h_クリック待ち(GameRoot& g, const stage::Event& event);       // the advance button
void h_クリック待ち_ev時(GameRoot& g, const stage::Event& event);  // the window, under an event picture

}  // namespace ui
