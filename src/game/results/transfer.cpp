/*
 * Moves an account between devices by a password, using the one window mc_move for both sides. The
 * old device shows its device_id there, reached from the records. The new device opens the entry
 * from the title; a password that passes the local checks is sent to the server, and the reply
 * leads first to storing the new ids, then to replacing the account in memory and opening the
 * records. A failure before the ids are stored leaves the old account in place.
 */
#include "game/results/transfer.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/results/records.h"
#include "game/saves/local_config.h"
#include "game/server_client/account.h"
#include "game/server_client/request.h"
#include "game/server_client/server_errors.h"
#include "game/title/collection.h"
#include "game/title/launch_messages.h"
#include "game/title/menu.h"
#include "game/title/starting_items.h"
#include "game/ui/dialog.h"
#include "game/ui/text_focus.h"
#include "game/ui/trace.h"
#include "protocol/lists.h"
#include "protocol/replies.h"
#include "protocol/requests.h"

namespace results {

namespace keys = protocol::keys;

namespace {

using protocol::Form;

// Both limits are themselves allowed: 6 and 14 pass, 5 and 15 do not. The texts in objection_to
// spell the numbers out, so they must change along with these.
constexpr int shortest_password = 6;
constexpr int longest_password = 14;

constexpr int server_busy = 1;
constexpr int wrong_password = 2;
constexpr std::string_view connection_failed =
    "通信エラー(S001)が発生しました。通信状況が良いところでリトライしてください。";

stage::Element& window(GameRoot& g) {
    return g.win_title["mc_move"];
}

// With either this device's password or the entry for another's.
void open_window(GameRoot& g, bool for_entry) {
    window(g)["mc_title"].go_to("move");
    window(g)["mc_select"].set_visible(!for_entry);
    window(g)["mc_pass"].set_visible(for_entry);
    window(g).show();
}

void close_entry(GameRoot& g) {
    ui::solve_text_edit(g, "enter_trans_code", false);
    window(g).hide();
}

void return_to_title(GameRoot& g) {
    close_entry(g);
    g.win_title["mc_title"].show();
    core::begin_action(g);
}

void tell(GameRoot& g, std::string_view mode, std::string_view text) {
    ui::ダイアログ表示(g, {.mode = mode, .text = std::string(text), .cancel = "cancel"});
}

void ask_again(GameRoot& g, std::string_view reason) {
    tell(g, "移行pass再入力", reason);
}

// Empty for a password that may be sent.
std::string_view objection_to(std::string_view password) {
    const int length = base::utf16_length(password);
    // The word "password" is eight long and would pass the length checks, so it is caught here and
    // treated as nothing entered.
    if (length == 0 || password == "password") return "パスワードに何も入力されていません。";
    if (length < shortest_password) return "パスワードは6文字以上です。";
    if (length > longest_password) return "パスワードは14文字以内です。";
    // These separate the fields of a request.
    if (password.find_first_of(":,") != std::string_view::npos)
        return "パスワードに「:」と「,」は使えません。";
    return "";
}

std::string refusal_text(const Form& reply) {
    const int code = server_client::error_code(reply);
    if (code == wrong_password) return "パスワードが一致しません。";
    // When the server is busy the text stands alone; for other codes the reply's err value is
    // added at its end.
    return base::cat(connection_failed, code == server_busy ? "" : reply[keys::err]);
}

// The login bonus is only announced, and by a rule of the transfer's own.
void take_moved_account(GameRoot& g, const Form& reply) {
    PlayerAccount& account = g.g_playerdata;
    // Replaces the whole record, so the confirmed rank and the rate below must be filled in after
    // it.
    account.myrec = server_client::parse_lifetime_record(reply);
    server_client::take_confirmed_rank(account.myrec, reply);
    account.myrec.icコンプ率 = title::icコンプ率算出(g, account.myrec.ic);
    title::additem表示用データ作成改(g);

    server_client::take_account_news(account, reply);
    // A count of 1 gives 0, 2 gives 40, and from 40 on it stays at 800.
    account.get_jkp_login = account.login_cum_num >= 2 ? std::min(account.login_cum_num, 40) * 20 : 0;
}

void h_移行完了2(GameRoot& g, const Form& reply, const std::string& password) {
    ui::tracehis(g, "f_move2");
    g.g_playerdata.usr_id = base::to_int(reply[keys::usr_id]);
    // The password typed in becomes this device's own: h_record_move will show it for the next
    // move, and 移行実施 will turn it away if it is entered here again.
    g.g_playerdata.device_id = password;
    take_moved_account(g, reply);

    close_entry(g);
    title::ボタン位置変更(g);
    open_records(g);
    g.g_object.移行時 = true;
    title::起動時mes表示準備(g);
    ui::tracehis(g, "eof_move2");
}

// The ids are stored first: should that fail, the device is still wholly the old account's.
void h_移行完了(GameRoot& g, const Form& reply, const std::string& password) {
    const int new_usr_id = base::to_int(reply[keys::usr_id]);
    // A reply that succeeded but carries no positive id is refused as well, since that id is about
    // to be stored as this device's.
    if (!reply.succeeded() || new_usr_id <= 0) return ask_again(g, refusal_text(reply));
    // The reply and the password are captured by value, because the references may be gone by the
    // time storing ends.
    saves::move_installation(g, new_usr_id, password, [&g, reply, password](bool stored) {
        stored ? h_移行完了2(g, reply, password) : ask_again(g, "内部エラー(S001)が発生しました。");
    });
    ui::tracehis(g, "eof_move");
}

void 移行実施(GameRoot& g) {
    ui::tracehis(g, "f_move");
    const std::string 入力内容 = window(g)["mc_pass.tf_pass"].text();
    if (const std::string_view objection = objection_to(入力内容); !objection.empty())
        return ask_again(g, objection);
    // The account is already on this device, so nothing is sent. The title is brought back first,
    // and the dialog is then shown over it.
    if (入力内容 == g.g_playerdata.device_id) {
        return_to_title(g);
        return tell(g, "トップに戻る", "データは端末内にあるため移行する必要はありません。");
    }

    ui::show_waiting_dialog(g, "移行処理中です。", "移行処理中");
    const AppInfo& app = g.g_gameinfo;
    server_client::send_request(g,
                                protocol::to_request(protocol::Move{.usr_id = g.g_playerdata.usr_id,
                                                                    .password = 入力内容,
                                                                    .platform = app.platform,
                                                                    .app_ver = app.app_ver}),
                                [&g, 入力内容](const std::optional<Form>& reply) {
                                    // No reply at all gets a dialog mode of its own, while a
                                    // refusal goes through ask_again.
                                    reply ? h_移行完了(g, *reply, 入力内容)
                                          : tell(g, "移行エラー", connection_failed);
                                });
}

}  // namespace

void h_record_move(GameRoot& g, const stage::Event&) {
    g.win_title["mc_record"].hide();
    window(g)["mc_select.tf_pass"].set_text(g.g_playerdata.device_id);
    open_window(g, false);
}

void h_move_cancel(GameRoot& g, const stage::Event&) {
    window(g).hide();
    g.win_title["mc_record"].show();
}

void open_move_win(GameRoot& g) {
    g.win_title["mc_title"].hide();
    open_window(g, true);
    ui::solve_text_edit(g, "enter_trans_code", true);
}

void h_pass_decide(GameRoot& g, const stage::Event&) {
    移行実施(g);
}

void h_pass_cancel(GameRoot& g, const stage::Event&) {
    return_to_title(g);
}

}  // namespace results
