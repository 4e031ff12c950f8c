/*
 * Answers the enter and back keys and runs a chain of dialogs: the quit question, two steps
 * towards a problem report, then the sending of a state dump. Two flags steer a back press:
 * back_dialog_vis keeps the question from being opened twice, and g_back_key_cnt_flag, set by arm
 * a second later, makes the next press quit. close resets both. back_key_timer serves first for
 * that second and later for closing the dialog after a reply; the report can only be reached once
 * the first use is over.
 */
#include "game/ui/back_key.h"

#include <optional>
#include <stdexcept>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/server_client/request.h"
#include "game/ui/buttons.h"
#include "game/ui/state_dump.h"
#include "game/ui/trace.h"
#include "platform/shell.h"
#include "protocol/replies.h"
#include "protocol/requests.h"
#include "stage/stage.h"

namespace ui {

namespace keys = protocol::keys;

namespace {

constexpr int arming_ms = 1000;
constexpr int reply_shown_ms = 2000;
constexpr double long_text_size = 16;

// Looks the dialog up by name at each call, because ask builds a new one for every question and a
// kept reference would outlive its element. Use it only between ask and close.
stage::Element& dialog(GameRoot& g) {
    return g.win_critical_dialog["mc_cri_dialog"];
}

void set_text(GameRoot& g, std::string text) {
    dialog(g)["tf_mes"].set_text(std::move(text));
}

void cri_dialogフォントサイズ変更(GameRoot& g, double size) {
    dialog(g)["tf_mes"].set_text_size(size);
}

// The timer has to be stopped along with the dialog. Otherwise a cancel within the first second
// would let arm run without its dialog and set the flag again.
void close(GameRoot& g) {
    g.back_dialog_vis = false;
    g.g_back_key_cnt_flag = false;
    g.platform.timers.stop(g.back_key_timer);
    g.win_critical_dialog.remove_children();
}

void h_cancel(GameRoot& g, const stage::Event&) {
    close(g);
}

// Each question gets a new dialog, so no handler of the one before is left.
void ask(GameRoot& g, std::string question, std::string_view caption, Handler decide) {
    g.win_critical_dialog.remove_children();
    stage::Element& window = g.win_critical_dialog.add("cl_dialog", "mc_cri_dialog");
    window["btn_decide"].go_to(caption);
    window["btn_cancel"].go_to("cancel");
    bind_button(g, window["btn_decide"], decide);
    bind_button(g, window["btn_cancel"], h_cancel);
    set_text(g, std::move(question));
}

// Brings back the cancel button that h_send_report hid, since a failure does not close by itself.
void show_failure(GameRoot& g, std::string text) {
    set_text(g, std::move(text));
    dialog(g)["btn_cancel"].show();
}

// No reply at all is a failure and waits for a cancel. Any other reply, even one that reports
// damaged data, closes the dialog after reply_shown_ms.
void on_reply(GameRoot& g, const std::optional<protocol::Form>& reply) {
    if (!reply) return show_failure(g, "データを送信できませんでした。\n通信状態をご確認ください。");
    const bool received = base::to_int((*reply)[keys::OK_flag]) == 1;
    set_text(g,
             received ? "データを送信しました。御協力ありがとうございました。" : "データが破損しています。");
    g.back_key_timer = g.platform.timers.after(reply_shown_ms, [&g] { close(g); });
}

std::optional<std::string> build_report(GameRoot& g) {
    try {
        return dump_state(g, [&g](int percent) { set_text(g, base::cat("送信中です…(", percent, "%)")); });
    } catch (const std::out_of_range&) {
        // The progress text is still in the dialog and is kept above the error: a dump that breaks
        // off after reporting 40 leaves "送信中です…(40%)" there for the user to quote.
        tracehis(g, "##back_data_trans_err");
        show_failure(
            g,
            dialog(g)["tf_mes"].text() + "\n　" +
                "データが壊れているため送信できませんでした。お手数ですが上記進捗率の情報と共にメールなどでご連絡をお願い致します。");
        return std::nullopt;
    }
}

void h_send_report(GameRoot& g, const stage::Event&) {
    temp_tracehis(g, "h_testdat");
    temp_tracehis(g, "2");
    // Both buttons go before the work starts, so that the report is not sent twice and the dialog
    // stays up for the reply.
    dialog(g)["btn_decide"].hide();
    dialog(g)["btn_cancel"].hide();
    if (const std::optional<std::string> report = build_report(g)) {
        const int id = g.g_playerdata.usr_id;
        server_client::send_request(g,
                                    protocol::to_request(protocol::CheckDat{.usr_id = id, .dump = *report}),
                                    [&g](const auto& reply) { on_reply(g, reply); });
    }
    temp_tracehis(g, "eoh_testdat");
}

void h_confirm_report(GameRoot& g, const stage::Event&) {
    temp_tracehis(g, "h_testdat");
    temp_tracehis(g, "1");
    ask(g, "送信後にメールかtwitterで出席番号と共に不具合内容をご連絡ください。", "send", h_send_report);
    // Has to follow ask, as the size is set on the text field of the dialog that ask has just
    // built.
    cri_dialogフォントサイズ変更(g, long_text_size);
    temp_tracehis(g, "eoh_testdat");
}

void h_open_report(GameRoot& g, const stage::Event&) {
    temp_tracehis(g, "h_vtd");
    temp_tracehis(g, "2a");
    ask(g,
        "このダイアログは不具合が生じた時にデータ送信するためのものです。もし間違って表示された場合はキャンセルしてください。GooglePlay以外からダウンロードしたアプリは正常に動作しない場合があります。",
        "continue", h_confirm_report);
    cri_dialogフォントサイズ変更(g, long_text_size);
    temp_tracehis(g, "eoh_vtd");
}

void h_quit(GameRoot& g, const stage::Event&) {
    g.platform.shell.quit();
}

void arm(GameRoot& g) {
    g.g_back_key_cnt_flag = true;
    dialog(g)["btn_tapable"].show();
    core::bind(g, dialog(g)["btn_tapable"], h_open_report);
    temp_tracehis(g, "after_wait_1");
}

void confirm_quit(GameRoot& g) {
    temp_tracehis(g, "b1");
    g.back_dialog_vis = true;
    g.back_key_timer = g.platform.timers.after(arming_ms, [&g] { arm(g); });
    temp_tracehis(g, "b2");
    ask(g, "アプリを終了しますか？", "quit", h_quit);
    temp_tracehis(g, "eof_b_key");
}

}  // namespace

void h_key(GameRoot& g, const stage::Event& event) {
    temp_tracehis(g, "f_b_key");
    if (event.key == stage::Key::enter) {
        g.stage.drop_focus();
        g.g_edit_name_win_flag = false;
        return;
    }
    if (g.g_edit_name_win_flag) return;
    // A press 300 ms after the question opened changes nothing, because the dialog is up and arm
    // has not run yet; a press after 1000 ms quits.
    if (g.g_back_key_cnt_flag) {
        g.platform.shell.quit();
    } else if (event.key == stage::Key::back && !g.back_dialog_vis) {
        confirm_quit(g);
    }
}

}  // namespace ui
