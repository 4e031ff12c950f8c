/*
 * Plays a script as a chain of steps, with `g_m_key` as the cursor into the pages of `g_表示mes`.
 * `mes表示` is one step: it runs command pages, shows one text and then leaves a timer or a tap to
 * start the next step. `stop_waiting` undoes whatever a step has left pending, so it comes before
 * a new script, a tapped step and the end of the script.
 */
#include "game/ui/message.h"

#include <utility>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/turn/command_bar.h"
#include "game/ui/animations.h"
#include "game/ui/command_pages.h"
#include "game/ui/interpreter.h"
#include "game/ui/pager.h"
#include "game/ui/trace.h"

namespace ui {
namespace {

using Kind = ScriptLine::Kind;

constexpr int most_commands_in_a_row = 100;
constexpr int look_ahead_passes = 10;
constexpr int blink_interval_ms = 500;

// An empty script is also at its end, whatever the cursor says. `current_page` throws there, so
// test this first.
bool at_end(const GameRoot& g) {
    return !base::has_index(g.g_表示mes.lines, g.g_m_key);
}

const ScriptLine& current_page(const GameRoot& g) {
    return g.g_表示mes.lines.at(g.g_m_key);
}

bool at_page_of(const GameRoot& g, Kind kind) {
    return !at_end(g) && current_page(g).kind == kind;
}

void mes待ち(GameRoot& g, int milliseconds) {
    g.message_timer = g.platform.timers.after(milliseconds, [&g] { mes表示(g); });
}

// Moves past a wait page. Returns whether its wait has been started, rather than skipped.
bool take_wait(GameRoot& g) {
    // Read before the cursor moves, because `current_page` follows `g_m_key`.
    const int milliseconds = current_page(g).wait_ms;
    ++g.g_m_key;
    // The skip flag is used up by the one wait that it skips.
    if (std::exchange(g.g_object.t飛ばし, false)) return false;
    mes待ち(g, milliseconds);
    return true;
}

void 次へボタン演出2(GameRoot& g) {
    stage::Element& indicator = g.win_main["btn_next"];
    indicator.set_visible(!g.g_object.no_btn_next && !indicator.visible());
}

void 次へボタン演出1(GameRoot& g) {
    g.n_timer = g.platform.timers.start({.interval_ms = blink_interval_ms,
                                         .repeats = 0,
                                         .on_tick = [&g] { 次へボタン演出2(g); },
                                         .ambient = true});
}

void wait_for_tap(GameRoot& g) {
    g.win_main["btn_next"].set_visible(!g.g_object.no_btn_next);
    次へボタン演出1(g);
    g.クリック有効 = true;
    g.win_main["btn_msg_next"].set_visible(!g.g_object.no_btn_msg_next);
}

// Clearing `クリック有効` makes `mes表示開始` ignore further taps until `wait_for_tap` sets it again, so a
// quick second tap cannot skip a page.
void stop_waiting(GameRoot& g) {
    g.クリック有効 = false;
    g.platform.timers.stop(g.message_timer);
    g.platform.timers.stop(g.n_timer);
    g.win_main["btn_next"].hide();
    g.win_main["btn_msg_next"].hide();
}

// The last text stays on screen.
void end_script(GameRoot& g) {
    g.g_表示mes.clear();
    stop_waiting(g);
    remove_event_picture(g);
    remove_cured_illnesses(g);
    turn::コマンドボタン表示(g);
}

// Runs the command pages that stand before the next text. Returns whether the step goes on.
bool run_commands(GameRoot& g) {
    // Nothing here moves the cursor past a command page; the loop counts on `イベント振分` for that.
    for (int run = 0; at_page_of(g, Kind::command); ++run) {
        if (run == most_commands_in_a_row) {
            mes待ち(g, 0);  // the rest runs in a step of its own
            return false;
        }
        イベント振分(g);
        if (g.g_object.game_end) return false;

        // While `through` is set, the wait right after a command is dropped and the flag cleared;
        // a command with no wait behind it sets the flag. For command, wait, command, wait from a
        // fresh start, the first wait is dropped and the second one runs, unless a command changes
        // the flags itself.
        if (!at_page_of(g, Kind::wait)) {
            g.g_object.through = true;
        } else if (g.g_object.through && !g.g_object.t飛ばし) {
            g.g_object.through = false;
            ++g.g_m_key;
        } else if (take_wait(g)) {
            return false;
        }
    }
    return true;
}

// Runs the commands that may be computed while the page just shown is being read.
void look_ahead(GameRoot& g) {
    g.g_object.auto_read = false;
    g.g_object.doing_timer = false;
    // At most one wait is started here, and commands behind it may still run while it lasts. A
    // command ends the loop early by setting `auto_read`.
    for (int pass = 0; pass < look_ahead_passes && !g.g_object.auto_read; ++pass) {
        if (at_page_of(g, Kind::wait) && !g.g_object.doing_timer) g.g_object.doing_timer = take_wait(g);
        if (at_end(g) || !runs_ahead(current_page(g))) return;
        イベント振分(g);
    }
}

void show_text_page(GameRoot& g) {
    stage::Element& field = g.win_main["mc_msg.tf_msg"];
    field.set_text(current_page(g).text);
    field.show();
    // The cursor leaves the text first, so that `look_ahead` sees the page behind it.
    ++g.g_m_key;

    look_ahead(g);
    // The running wait will call `mes表示` by itself. This test has to precede `at_end`: if the wait
    // was the last page, `end_script` would cancel it and cut the text short.
    if (g.g_object.doing_timer) return;
    if (at_end(g)) {
        end_script(g);
    } else if (g.g_object.auto_mes) {
        mes待ち(g, g.g_object.auto_mes_t);
    } else {
        wait_for_tap(g);
    }
}

void mes表示開始(GameRoot& g) {
    if (!g.クリック有効) return;
    stop_waiting(g);
    g.win_main["mc_msg.tf_msg"].hide();
    mes表示(g);
}

}  // namespace

void mes表示準備(GameRoot& g) {
    stop_waiting(g);
    turn::コマンドボタン全消し(g);
    if (g.cmd_page == 2) {
        g.win_main["mc_msg"].show();
        g.cmd_page = 1;
    }
    g.g_gamestatus = "0会話中";
    turn::アイコンカバーチェック更新(g, turn::CoverMode::mes表示);

    g.g_object.through = true;
    g.g_object.next_stop = false;
    g.g_object.t飛ばし = false;
    g.g_object.game_end = false;  // a restart goes on from the action in which she died
    // Cutting comes before the cursor is set, since `g_m_key` counts finished pages and not the
    // lines of the raw script.
    g.g_表示mes = 切り分けくん(g, g.g_表示mes);
    g.g_m_key = 0;
    mes表示(g);
}

void play_script(GameRoot& g, Script script) {
    g.g_表示mes = std::move(script);
    mes表示準備(g);
}

void mes表示(GameRoot& g) {
    tracehis(g, base::cat("func_mes_vis g_m_key=", g.g_m_key,
                          " g_表示mes[g_m_key]=", at_end(g) ? "undefined" : current_page(g).notation()));
    // False from `run_commands` means that this step is over. Once the end, a stop and a text are
    // ruled out, the page is taken as a wait; a skipped wait goes round the loop again.
    while (run_commands(g)) {
        if (at_end(g)) return end_script(g);
        if (g.g_object.next_stop) return;
        if (at_page_of(g, Kind::text)) return show_text_page(g);
        if (take_wait(g)) return;
    }
}

void stop_script(GameRoot& g) {
    stop_waiting(g);
    g.g_表示mes.clear();
    g.g_m_key = 0;
}

void place_message_window(GameRoot& g, MessagePlace place) {
    const bool lowered = place == MessagePlace::lowered;
    // Both elements move by 187, so the indicator stays 8 above the window's position.
    g.win_main["mc_msg"].set_y(lowered ? 304 : 117);
    g.win_main["btn_next"].set_y(lowered ? 296 : 109);
}

void h_クリック待ち(GameRoot& g, const stage::Event&) {
    stop_small_window(g);
    mes表示開始(g);
}

void h_クリック待ち_ev時(GameRoot& g, const stage::Event&) {
    // The window itself takes the tap only when `wait_for_tap` has kept the advance button hidden.
    if (g.g_object.no_btn_msg_next) mes表示開始(g);
}

}  // namespace ui
