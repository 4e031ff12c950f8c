/*
 * Queues the news due at start-up and shows it one dialog at a time. 起動時mes表示準備 builds a queue of
 * message kinds, and each call of 起動時mes表示 shows the next, fetching its text only then. The call
 * after the last message clears the queue, removes the dialog and starts the title music.
 * launch_mes_key walks the queue and launch_mes_key2 the server notices. Confirmed notices are
 * counted in the history, which is written out when the queue ends.
 */
#include "game/title/launch_messages.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/saves/local_config.h"
#include "game/ui/dialog.h"
#include "game/ui/music.h"
#include "game/ui/trace.h"
#include "settings/settings.h"

namespace title {
namespace {

using enum LaunchMessage;

constexpr double version_notice_text_size = 16;

constexpr Table<LaunchMessage, std::string_view, 0, 5> kind_names{
    {"move", "alert_latest_ver", "login_jkp", "mes_jkp", "mes_res", "fr_serv"}};

// The order of the pushes is the order in which the player sees the messages.
std::vector<LaunchMessage> gather_news(const GameRoot& g) {
    const PlayerAccount& account = g.g_playerdata;
    const AppInfo& app = g.g_gameinfo;
    std::vector<LaunchMessage> queue;
    if (g.g_object.移行時) queue.push_back(move);
    // Compared as numbers because text order would put "1.10" before "1.9".
    if (core::ver数値化(app.app_ver) < core::ver数値化(app.latest_ver)) queue.push_back(alert_latest_ver);
    if (account.get_jkp_login > 0) queue.push_back(login_jkp);
    if (account.get_jkp > 0) queue.push_back(mes_jkp);
    // One entry for each mail reply, and below for each server notice: two replies queue mes_res
    // twice. take_text uses up one per entry, so the queue and these lists must not change
    // separately.
    queue.insert(queue.end(), account.res.size(), mes_res);
    queue.insert(queue.end(), app.l_mes_fr_serv_arr.size(), fr_serv);
    return queue;
}

std::string take_mail_reply(PlayerAccount& account) {
    // Takes the front reply and then erases it, so that the next mes_res finds the following one
    // in its place.
    std::string text = std::move(account.res.at(0));
    base::erase_at(account.res, 0);
    return text;
}

std::string take_server_notice(GameRoot& g) {
    // Notices are passed over by index rather than erased, so the list itself stays whole.
    const ServerNotice& notice = g.g_gameinfo.l_mes_fr_serv_arr.at(g.g_playerdata.launch_mes_key2++);
    g.g_object.l_mes_id = notice.id;
    return notice.text;
}

// The text of the next message of that kind, which is thereby used up.
std::string take_text(GameRoot& g, LaunchMessage kind) {
    PlayerAccount& account = g.g_playerdata;
    switch (kind) {
        case move:
            return "データの移行が完了しました！";
        case alert_latest_ver:
            return base::cat("<<お知らせ>>\nアプリの最新バージョン", g.g_gameinfo.latest_ver,
                             "がリリースされています。\n公式サイト", g.platform.settings.website_url,
                             "もご確認ください。");
        case login_jkp:
            return base::cat(account.login_cum_num, "日連続起動ボーナスにより、", account.get_jkp_login,
                             "jkp差し上げます。");
        case mes_jkp:
            // Reads the amount and zeroes it in one step: with 50 to give, the text says 50 and
            // the account is left with 0.
            return base::cat("メッセージありがとうございました。\n", std::exchange(account.get_jkp, 0),
                             "jkp差し上げます。");
        case mes_res:
            return take_mail_reply(account);
        case fr_serv:
            return take_server_notice(g);
    }
    return {};
}

void l_mesDB記録(GameRoot& g) {
    ui::tracehis(g, "func_record_DB_l_mes_his");
    ui::tracehis(g, "l_mes_his=" + saves::notice_history_text(g.g_gameinfo.lauch_mes_his_arr));
    saves::write_local_config(g);
}

void end_queue(GameRoot& g) {
    ui::tracehis(g, "1a");
    PlayerAccount& account = g.g_playerdata;
    account.get_jkp = account.login_cum_num = account.get_jkp_login = 0;
    account.res.clear();
    account.launch_mes.clear();
    account.launch_mes_key = account.launch_mes_key2 = 0;
    ui::ダイアログ削除(g);
    // Skips the write when no notice was confirmed since the queue was prepared.
    if (g.g_object.要l_mesDB記録) l_mesDB記録(g);
    ui::play_bgm(g, ui::track::title);
}

void show_next_message(GameRoot& g) {
    PlayerAccount& account = g.g_playerdata;
    // Needs a key within the queue, which 起動時mes表示 checks. The key moves on here, before the
    // caption is chosen: with three messages it is 3 at the last one, which gets "check", while
    // the others get "next".
    const LaunchMessage kind = account.launch_mes.at(account.launch_mes_key++);
    ui::tracehis(g, base::cat("2 id=", kind_names[kind]));
    // Cleared before take_text, which sets it for a server notice alone, so other kinds do not
    // keep the id of an earlier notice.
    g.g_object.l_mes_id = 0;

    const std::string_view caption =
        account.launch_mes_key == base::count(account.launch_mes) ? "check" : "next";
    // Mail replies and server notices open without a decide caption; their button is added
    // afterwards by show_decide_button_later.
    const bool must_be_read = base::is_one_of(kind, mes_res, fr_serv);
    ui::ダイアログ表示(
        g, {.mode = "起動時mes", .text = take_text(g, kind), .decide = must_be_read ? "" : caption});
    if (must_be_read) ui::show_decide_button_later(g, caption);
    if (kind == alert_latest_ver) ui::dialogフォントサイズ変更(g, version_notice_text_size);
}

}  // namespace

void 起動時mes表示準備(GameRoot& g) {
    ui::tracehis(g, "func_prepare_launchmes");
    PlayerAccount& account = g.g_playerdata;
    account.launch_mes = gather_news(g);
    account.launch_mes_key = account.launch_mes_key2 = 0;
    g.g_object.要l_mesDB記録 = false;
    if (account.launch_mes.empty()) {
        ui::tracehis(g, "3b");
        // With no news end_queue is not reached, so the music has to start here.
        ui::play_bgm(g, ui::track::title);
    } else {
        ui::tracehis(g, "3a");
        起動時mes表示(g);
    }
    ui::tracehis(g, "endof_func_prepare_launch_mes");
}

void 起動時mes表示(GameRoot& g) {
    const PlayerAccount& account = g.g_playerdata;
    ui::tracehis(g, base::cat("func_launch_mes g_playerdata.launch_mes_key=", account.launch_mes_key));
    if (base::has_index(account.launch_mes, account.launch_mes_key)) {
        show_next_message(g);
    } else {
        end_queue(g);
    }
    ui::tracehis(g, "endof_func_launch_mes");
}

void l_mes確認済み記録(GameRoot& g, int notice_id) {
    ui::tracehis(g, "func_record_l_mes_checked");
    NoticeHistory& history = g.g_gameinfo.lauch_mes_his_arr;
    const auto seen = base::find(history, notice_id, &SeenNotice::id);
    // An id without an entry in the history changes nothing and asks for no write.
    if (seen == history.end()) return;
    ++seen->confirmed;
    g.g_object.要l_mesDB記録 = true;
}

}  // namespace title
