/*
 * Shows the credits on the title window, with a mail form that sends the player's text to the
 * server. h_credit_open creates both elements and h_close_credits removes them, so the lookups in
 * credits and mail_form work only in between. set_form_open switches between the two views. h_send
 * checks the length and the daily limit before it sends, and take_reply reports the outcome,
 * reopening the form if sending failed.
 */
#include "game/title/credits.h"

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/server_client/request.h"
#include "game/ui/buttons.h"
#include "game/ui/dialog.h"
#include "game/ui/text_focus.h"
#include "platform/shell.h"
#include "protocol/replies.h"
#include "protocol/requests.h"

namespace title {

namespace keys = protocol::keys;

namespace {

constexpr int longest_mail = 100;  // UTF-16 units

stage::Element& credits(GameRoot& g) {
    return g.win_title["mc_credit.mc0_credit"];
}

stage::Element& mail_form(GameRoot& g) {
    return g.win_title["mc_credit.mc0_tweet"];
}

// Opening or closing the form empties it.
void set_form_open(GameRoot& g, bool open) {
    for (std::string_view name : {"btn_cancel", "btn_mail", "mc_mes", "mc_chara"})
        credits(g)[name].set_visible(!open);
    credits(g)["mc_title"].go_to(open ? "mail" : "credit");
    mail_form(g)["tf_tweet"].set_text("");
    mail_form(g).set_visible(open);
    ui::solve_text_edit(g, "mail_form", open);
}

void tell(GameRoot& g, std::string_view mode, std::string text) {
    ui::ダイアログ表示(g, {.mode = mode, .text = std::move(text), .decide = "cancel"});
}

void show_daily_limit(GameRoot& g) {
    tell(g, "voiceメール回数オーバー", "今日はこれ以上メールを送信できません。");
}

// The form comes back with what was typed, ready for another try.
void report_failure(GameRoot& g, const std::string& message, std::string_view code) {
    set_form_open(g, true);
    // Must follow set_form_open, which empties the field.
    mail_form(g)["tf_tweet"].set_text(message);
    tell(g, "voiceメール送信エラー", base::cat("メッセージ送信エラーが発生しました。\n", "err_id:", code));
}

// The order of the tests matters: a missing reply must be ruled out before it is dereferenced, and
// the limit flag is read only from a reply that succeeded.
void take_reply(GameRoot& g, const std::string& message, const std::optional<protocol::Form>& reply) {
    if (!reply) {
        report_failure(g, message, "通信エラー");
    } else if (!reply->succeeded()) {
        report_failure(g, message, (*reply)[keys::err]);
    } else if (base::to_int((*reply)[keys::limit_flag]) == 1) {
        // Remembered in the account, so that h_open_form and h_send can turn the player away
        // without asking the server again.
        g.g_playerdata.cantmail = true;
        show_daily_limit(g);
    } else {
        ui::ダイアログ表示(g,
                           {.mode = "感想送信確認", .text = "メッセージを送信しました。", .decide = "check"});
    }
}

void h_send(GameRoot& g, const stage::Event&) {
    // Copied before set_form_open clears the field; this copy is what a failed attempt puts back.
    const std::string message = mail_form(g)["tf_tweet"].text();
    // Characters outside the basic plane, such as many emoji, take two units: 99 kanji and one
    // such emoji make 101 and are refused, while exactly 100 units pass.
    const int length = base::utf16_length(message);
    if (length > longest_mail) {
        tell(g, "voice文字数オーバー",
             base::cat("メッセージは100文字以内に収めてください。（現在", length, "文字）"));
        // The form stays open with its text, so that the player can shorten it.
        return;
    }
    set_form_open(g, false);
    if (g.g_playerdata.cantmail) {
        show_daily_limit(g);
        return;
    }
    ui::show_waiting_dialog(g, "メッセージを送信中です。");
    // The handler holds its own copy of the message, since h_send may have returned when the reply
    // comes. g is held by reference and must outlive the request.
    server_client::send_request(
        g, protocol::to_request(protocol::Voice{.usr_id = g.g_playerdata.usr_id, .message = message}),
        [&g, message](const std::optional<protocol::Form>& reply) { take_reply(g, message, reply); });
}

void h_open_form(GameRoot& g, const stage::Event&) {
    if (g.g_playerdata.cantmail) {
        show_daily_limit(g);
    } else {
        set_form_open(g, true);
    }
}

void h_close_form(GameRoot& g, const stage::Event&) {
    set_form_open(g, false);
}

void h_close_credits(GameRoot& g, const stage::Event&) {
    g.win_title["mc_credit"].hide();
    credits(g).remove();
    mail_form(g).remove();
    g.win_title["mc_title"].show();
}

void create_credits(GameRoot& g) {
    stage::Element& panel = g.win_title["mc_credit"].add("mc0_credit", "mc0_credit");
    panel["btn_cancel"].go_to("back");
    panel["btn_mail"].go_to("mail");
    panel["mc_title"].go_to("credit");
    panel["mc_chara.mc_hukidashi"].go_to("credit");
    panel["mc_chara.mc_ground"].hide();
    panel["mc_mes.tx_libraries"].set_text(std::string(g.platform.shell.libraries()));
    ui::bind_button(g, panel["btn_cancel"], h_close_credits);
    ui::bind_button(g, panel["btn_mail"], h_open_form);
}

void create_mail_form(GameRoot& g) {
    // The second name is the one that mail_form looks up, so the two must change together.
    stage::Element& form = g.win_title["mc_credit"].add("li_tweet", "mc0_tweet");
    form.move_to({5, -95});
    form["btn_cancel"].go_to("cancel");
    form["btn_decide"].go_to("send");
    form.hide();
    ui::bind_button(g, form["btn_cancel"], h_close_form);
    ui::bind_button(g, form["btn_decide"], h_send);
}

}  // namespace

void h_credit_open(GameRoot& g, const stage::Event&) {
    core::begin_action(g);
    g.win_title["mc_title"].hide();
    create_credits(g);
    create_mail_form(g);
    // Shown last, when both parts are built and the form is hidden.
    g.win_title["mc_credit"].show();
}

}  // namespace title
