/*
 * Fills and shows the one dialog window, win_dialog. Both ways in, ダイアログ表示 and ダイアログ表示n3, go
 * through open_window, which first clears what the previous dialog left. The ordinary dialog
 * stores its mode in g_dialog_mode for the button handlers to read later, while the save choice
 * binds its own handler to three numbered buttons.
 */
#include "game/ui/dialog.h"

#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/saves/save_flow.h"
#include "game/ui/buttons.h"

namespace ui {
namespace {

constexpr int reading_time_ms = 2000;
constexpr int note_looks = 4;
constexpr int save_choices = 3;
constexpr int save_choice_back = 3;

void show_button(stage::Element& button, std::string_view caption) {
    button.set_visible(!caption.empty());
    if (!caption.empty()) button.go_to(caption);
}

void h_dialog3(GameRoot& g, const stage::Event& event);

void ダイアログn3リスナ削除(GameRoot& g) {
    for (int choice = 1; choice <= save_choices; ++choice) {
        stage::Element& button = g.win_dialog.numbered("btn_", choice);
        button.hide();
        unbind_button(button, h_dialog3);
    }
}

void h_dialog3(GameRoot& g, const stage::Event& event) {
    // Unbound before anything else, so that a second tap cannot start another save.
    ダイアログn3リスナ削除(g);
    // The choice is the number in the button's name: btn_3 goes back, btn_1 and btn_2 are passed
    // on to the save.
    const int choice = event.current.name_number();
    if (choice == save_choice_back) {
        g.win_dialog.hide();
    } else {
        saves::セーブ実行(g, choice);
    }
}

// Nothing of the dialog before it stays: neither its buttons nor one that was still to appear.
void open_window(GameRoot& g, const Dialog& dialog) {
    g.platform.timers.stop(g.decide_button_timer);
    ダイアログn3リスナ削除(g);
    show_button(g.win_dialog["btn_cancel"], dialog.cancel);
    show_button(g.win_dialog["btn_decide"], dialog.decide);
    g.win_dialog["mc_dialog.mc_postit"].set_x(core::rnd(g, 214) - 94);
    set_dialog_text(g, dialog.text);
    g.win_dialog.show();
}

}  // namespace

void ダイアログ表示(GameRoot& g, const Dialog& dialog) {
    g.g_dialog_mode = dialog.mode;
    open_window(g, dialog);
}

void show_waiting_dialog(GameRoot& g, std::string text, std::string_view mode) {
    ダイアログ表示(g, {.mode = mode, .text = std::move(text)});
}

// "quit" is only the caption. The quitting itself comes from the mode's row in buttons_by_mode, so
// a new fatal mode has to be added there too.
void show_fatal_dialog(GameRoot& g, std::string_view mode, std::string text) {
    ダイアログ表示(g, {.mode = mode, .text = std::move(text), .decide = "quit"});
}

// Call it after the dialog is opened, because open_window stops this timer. That stop also keeps a
// late button from turning up on the next dialog.
void show_decide_button_later(GameRoot& g, std::string_view caption) {
    stage::Element& button = g.win_dialog["btn_decide"];
    button.hide();
    button.go_to(caption);
    g.platform.timers.stop(g.decide_button_timer);
    g.decide_button_timer = g.platform.timers.after(reading_time_ms, [&button] { button.show(); });
}

void set_dialog_text(GameRoot& g, std::string text) {
    g.win_dialog["tf_mes"].set_text(std::move(text));
}

void dialogフォントサイズ変更(GameRoot& g, double size) {
    g.win_dialog["tf_mes"].set_text_size(size);
}

void ダイアログ削除(GameRoot& g) {
    // With no mode, a decide does nothing and a cancel merely closes.
    g.g_dialog_mode.clear();
    g.win_dialog.hide();
    g.win_dialog["btn_decide"].show();
    g.win_dialog["btn_cancel"].show();
}

void ダイアログ表示n3(GameRoot& g, std::string text) {
    // g_dialog_mode keeps its old value here; the two buttons that depend on it are hidden for
    // want of captions.
    open_window(g, {.text = std::move(text)});
    for (int choice = 1; choice <= save_choices; ++choice) {
        stage::Element& button = g.win_dialog.numbered("btn_", choice);
        button.show();
        bind_button(g, button, h_dialog3);
    }
}

void rnd_postit(GameRoot& g) {
    g.win_dialog["mc_dialog.mc_postit"].go_to(core::rnd(g, note_looks));
}

}  // namespace ui
