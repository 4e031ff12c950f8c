// The one modal dialog. A caller chooses a mode, a text and the captions of the buttons; what the
// buttons then do is looked up by the mode (dialog_modes.cpp). Opening a dialog replaces the one
// that is up: there is no stack.
#pragma once

#include <string>
#include <string_view>

#include "stage/element.h"

struct GameRoot;

namespace ui {

struct Dialog {
    std::string_view mode;
    std::string text;
    std::string_view cancel;  // the captions' frame labels; a button without one is hidden
    std::string_view decide;
};

// ダイアログ表示(g, {.mode = "セーブ消去", .text = "…", .cancel = "cancel", .decide = "delete"});
void ダイアログ表示(GameRoot& g, const Dialog& dialog);

// A dialog without buttons, which whoever finishes the work closes or replaces.
void show_waiting_dialog(GameRoot& g, std::string text, std::string_view mode = {});

// A dialog whose only button quits the application.
void show_fatal_dialog(GameRoot& g, std::string_view mode, std::string text);

// Shows the decide button two seconds from now, so that the text gets read first.
void show_decide_button_later(GameRoot& g, std::string_view caption);

void set_dialog_text(GameRoot& g, std::string text);
void dialogフォントサイズ変更(GameRoot& g, double size);  // of the present text only

// Closes the dialog and forgets its mode.
void ダイアログ削除(GameRoot& g);

// The choice of save and continue, save and quit, or back.
void ダイアログ表示n3(GameRoot& g, std::string text);

// Picks one of the four looks of the note that decorates the dialog.
void rnd_postit(GameRoot& g);

void h_dialog_decide(GameRoot& g, const stage::Event& event);
void h_dialog_cancel(GameRoot& g, const stage::Event& event);

}  // namespace ui
