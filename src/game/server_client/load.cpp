/*
 * Sends the "load" request and spreads its reply over GameRoot. loadData puts up the loading
 * display and posts; h_loadData turns a refusal into a dialog, or else takes the reply part by
 * part: account, records, rankings, offers, news, masters, pictures and settings. Later parts read
 * what earlier ones stored, so the order matters. A bad id, a malformed master or an unsupported
 * device ends in a dialog and an early return, before core::init. The trace marks show how far a
 * load has come.
 */
#include "game/server_client/load.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/master_builder.h"
#include "game/core/run_reset.h"
#include "game/results/ranking.h"
#include "game/results/ranking_lists.h"
#include "game/reward/reward.h"
#include "game/saves/local_config.h"
#include "game/server_client/account.h"
#include "game/server_client/request.h"
#include "game/server_client/server_data.h"
#include "game/server_client/server_errors.h"
#include "game/title/collection.h"
#include "game/title/menu.h"
#include "game/title/starting_items.h"
#include "game/ui/dialog.h"
#include "game/ui/pictures.h"
#include "game/ui/trace.h"
#include "protocol/lists.h"
#include "protocol/points.h"
#include "protocol/replies.h"
#include "protocol/requests.h"

namespace server_client {

namespace keys = protocol::keys;

namespace {

using protocol::Form;

// A player who has finished a run is greeted by the heroine.
void show_loading_display(GameRoot& g) {
    if (g.g_rankdata.my.empty()) {
        g.mc_loading.add("txt_nowloading", "mc_nowloading_txt").move_to({121, -32});
    } else {
        g.mc_loading.add("defo_chara", "mc_defo_chara")["mc_hukidashi"].go_to("loading");
    }
}

// The id 0 stands for no id yet and leaves the place in the message empty.
std::string id_text(const GameRoot& g) {
    return g.g_playerdata.usr_id == 0 ? "" : base::cat(g.g_playerdata.usr_id);
}

// "202405061530" becomes "2024/05/06 15:30".
std::string end_time_text(std::string date12) {
    // Brings the text to exactly 12 characters, since substr throws when it starts beyond the end.
    // A bare date such as "20240506" becomes "2024/05/06 00:00", and an empty text "0000/00/00
    // 00:00".
    date12.resize(12, '0');
    return base::cat(date12.substr(0, 4), "/", date12.substr(4, 2), "/", date12.substr(6, 2), " ",
                     date12.substr(8, 2), ":", date12.substr(10, 2));
}

void show_load_error(GameRoot& g, std::string_view code) {
    hide_loading_display(g);
    ui::show_fatal_dialog(
        g, "設定データロードエラー",
        base::cat("設定データロードエラーが発生しました。アプリを再起動してください。\n id=", id_text(g),
                  ",error_id=", code));
}

void show_refusal(GameRoot& g, const Form& reply) {
    const int code = error_code(reply);
    if (code == server_error::maintenance) {
        ui::show_fatal_dialog(
            g, "メンテナンス中",
            "現在アプリケーションサーバのメンテナンス中です。稼動再開までお待ちください。\n 終了予定：" +
                end_time_text(reply[keys::date12]));
    } else if (code == server_error::short_maintenance) {
        ui::show_fatal_dialog(
            g, "メンテナンス中",
            "現在一時的にメンテナンス中です。お手数をおかけしますが、数分後に再度アプリの起動をお願い致します。");
    } else if (code == server_error::update_required) {
        hide_loading_display(g);
        ui::show_fatal_dialog(g, "アプリ更新", "重要な更新をしたためアプリケーションの更新をお願いします。");
    } else if (is_inconsistent(reply)) {
        hide_loading_display(g);
        ui::show_fatal_dialog(
            g, "データ不整合",
            "データ不整合エラーが発生しました。アプリを再起動してください。\n id=" + id_text(g));
    } else {
        // An error that has no message of its own is shown with the server's code, so that a
        // player can report it.
        show_load_error(g, reply[keys::err]);
    }
}

// A list in a trace tag has its elements joined by commas.
std::string listed(const std::vector<std::string>& elements) {
    return base::join(elements, ",");
}

// The notices are flattened, four elements to each (id, text, target, showings), so two notices
// are traced as one list of eight.
std::string listed(const std::vector<ServerNotice>& notices) {
    std::vector<std::string> elements;
    for (const ServerNotice& notice : notices) {
        for (std::string element : protocol::fields(notice.id, notice.text, notice.target, notice.showings))
            elements.push_back(std::move(element));
    }
    return listed(elements);
}

// Puts the ids into the account first and then has the installation saved. The load goes on
// without looking at the outcome: a failed write shows itself through the set-up error dialog
// alone.
void register_account(GameRoot& g, const Form& reply, bool reset) {
    ui::tracehis(g, "4a");
    g.g_playerdata.usr_id = base::to_int(reply[keys::usr_id]);
    g.g_playerdata.device_id = reply[keys::device_id];
    if (reset && g.g_playerdata.savedataexist) ui::tracehis(g, "5");
    saves::register_installation(g, [&g](bool ok) {
        if (!ok) show_set_up_error(g);
    });
}

// The record is read in one go, and the marks after it follow the order of its parts.
void take_lifetime_record(GameRoot& g, const Form& reply) {
    ui::tracehis(g, "4");
    // The assignment replaces the whole record in the account, and the reference is bound to that
    // stored record, so the changes below need no copying back.
    LifetimeRecord& record = g.g_playerdata.myrec = parse_lifetime_record(reply);
    // The balance from `my_jkp` takes the place of the one that came with `standard_rec`.
    record.jkp = base::to_int(reply[keys::my_jkp]);
    reward::set_up_advertising(g);
    for (const char* tag : {"6 after_ad_set", "7", "8", "9"}) ui::tracehis(g, tag);
    // A confirmed best rank makes the provisional one obsolete, so its rank, period and score are
    // cleared together. Without a confirmation all three stay as the server sent them.
    if (take_confirmed_rank(record, reply)) {
        record.暫定最高ランク = record.暫定最高ランク時期 = record.暫定最高ランクスコア = 0;
    }
}

void take_rankings(GameRoot& g, const Form& reply) {
    ui::tracehis(g, "10");
    take_ranking_periods(g.g_gameinfo, reply);
    results::ランキング期間表示(g);
    ui::tracehis(g, "11 before_make_rankdata");
    results::take_score_rankings(g, reply, results::RowNumber::position);
    ui::tracehis(g, "12 before_make_otherplayer_diary_data");
    ui::tracehis(g, "13 brfore_make_good_player_rankdata");
    results::take_good_players(g, reply);
    ui::tracehis(g, "14 before_make_evjk_name_data");
    take_population(g, reply);
    ui::tracehis(g, "15");
    ui::tracehis(g, "16");
}

void take_offers(GameRoot& g, const Form& reply) {
    ui::tracehis(g, "17");
    take_stickers(g, reply);
    ui::tracehis(g, "18");
    // Fills the list of starting items, which has to be complete before the display data is made
    // from it further down.
    take_starting_items(g, reply);
    ui::tracehis(g, "19 g_gameinfo.additem_add_no=" + reply[keys::additem_addno]);
    ui::tracehis(g, "20");
    title::additem表示用データ作成改(g);
    ui::tracehis(g, "21");
}

void take_news(GameRoot& g, const Form& reply) {
    PlayerAccount& account = g.g_playerdata;
    if (!reply[keys::res].empty()) ui::tracehis(g, "22a");
    ui::tracehis(g, "22 before_make_eva_data");
    if (!reply[keys::eva_dat].empty()) ui::tracehis(g, "23a");
    // Runs after take_lifetime_record, because the provisional score is looked up by the total
    // score in the record.
    take_account_news(account, reply);
    ui::tracehis(g, "23 prank_his=" + listed(protocol::split_open(reply[keys::prank_his], " ")));
    // Only announced: the server has already added it to the balance.
    account.get_jkp_login = protocol::login_bonus(account.login_cum_num);
    ui::tracehis(g, base::cat("24 get_jkp_login=", account.get_jkp_login));
}

// Returns what is wrong with a malformed master.
std::optional<std::string> take_masters(GameRoot& g, const Form& reply) {
    ui::tracehis(g, "25");
    take_encounter_weights(g, reply);
    ui::tracehis(g, "26 before_make_animaldata");
    ui::tracehis(g, "27 before_item_data");
    if (const auto fault = core::build_masters(g, reply[keys::animal], reply[keys::item])) {
        ui::tracehis(g, *fault);
        return fault;
    }
    ui::tracehis(g, "28");
    title::アイテム順番設定(g);
    return std::nullopt;
}

void prepare_pictures(GameRoot& g) {
    ui::tracehis(g, "28.5");
    ui::default_画像生成(g);
    ui::tracehis(g, "29");
    title::create_main_back(g);
    ui::tracehis(g, "30");
    ui::cg_画像生成(g);
    ui::tracehis(g, "31");
}

void take_server_notices(GameRoot& g, const Form& reply) {
    AppInfo& app = g.g_gameinfo;
    ui::tracehis(g, "35 before_serv_mes");
    ui::tracehis(g, "serv_mes=" + listed(protocol::split_closed(reply[keys::serv_mes], ",")));
    // Picks the notices to show and also enters new ones in the history, so the two traces below
    // show the state after both.
    take_notices(app, reply);
    ui::tracehis(g, "36 after g_gameinfo.l_mes_fr_serv_arr=" + listed(app.l_mes_fr_serv_arr));
    ui::tracehis(g, "37 g_gameinfo.lauch_mes_his_arr=" +
                        base::replace_all(saves::notice_history_text(app.lauch_mes_his_arr), " ", ","));
    ui::tracehis(g, "38");
}

bool is_maintenance(const Form& reply) {
    const int code = error_code(reply);
    return code == server_error::maintenance || code == server_error::short_maintenance;
}

void h_loadData(GameRoot& g, const Form& reply) {
    ui::tracehis(g, "func_h_loadData");
    core::begin_action(g);
    // Maintenance is dealt with before the first numbered mark; other refusals leave the marks 1
    // and 2 with the server's error code.
    if (is_maintenance(reply)) return show_refusal(g, reply);
    ui::tracehis(g, "1");
    ui::tracehis(g, "2 vars.err=" + reply[keys::err]);
    if (!reply.succeeded()) return show_refusal(g, reply);

    // The server no longer knows this installation, which therefore starts afresh.
    const bool reset = base::to_int(reply[keys::datareset_alert]) == 1;
    // Setting the flag sends the reset through the same registration as a first launch, so the ids
    // in this reply replace the old ones.
    if (reset) g.g_firstlaunch = true;
    ui::tracehis(g, "3");
    if (g.g_firstlaunch) {
        // Checked before register_account, so that an unusable id or an empty device id neither
        // reaches the account nor is saved as this installation's.
        if (base::to_int(reply[keys::usr_id]) <= 0 || reply[keys::device_id].empty())
            return show_load_error(g, "id");
        register_account(g, reply, reset);
    }

    take_lifetime_record(g, reply);
    take_rankings(g, reply);
    take_offers(g, reply);
    take_news(g, reply);
    // Goes no further without masters: the pictures and the first run reset come after them.
    if (const auto fault = take_masters(g, reply)) return show_load_error(g, *fault);
    prepare_pictures(g);

    ui::tracehis(g, "32 before_device_check");
    // By now the account and the masters are already taken in; what is held back is the
    // configuration, the notices and the start of the game.
    if (reply[keys::detect_mobile] == "computer") {
        return ui::show_fatal_dialog(g, "起動端末エラー", "アプリが非対応の端末です。");
    }
    take_remote_config(g, reply);
    ui::tracehis(g, "34 before_ic_data");
    // Needs the `ic` text that take_lifetime_record stored in the record.
    g.g_playerdata.myrec.icコンプ率 = title::icコンプ率算出(g, g.g_playerdata.myrec.ic);
    take_server_notices(g, reply);
    // Compares the player with the leader and the ranking, so the id and the rankings must already
    // be in place.
    take_score_adjustment(g, reply);
    take_withdrawn_items(g, reply);
    ui::tracehis(g, "eof_loaddata");
    // Reached only after each check above has passed; it ends the load.
    core::init(g, core::InitStatus::launch);
}

void h_dataerror1(GameRoot& g) {
    ui::tracehis(g, "func_h_dataerror1");
    show_server_unreachable(g);
}

}  // namespace

void loadData(GameRoot& g) {
    ui::tracehis(g, "func_loadData");
    ui::tracehis(g, "1");
    show_loading_display(g);
    ui::tracehis(g, "2");
    // An installation that is not registered has no device id to send, so "0" goes in its place.
    const std::string device = g.g_firstlaunch ? "0" : g.g_playerdata.device_id;
    // The reply comes in after this function has returned, so the handler's reference to GameRoot
    // must stay valid until then. A missing reply means that the transport failed; a refusal by
    // the server arrives as a form and is sorted out in h_loadData.
    send_request(g,
                 protocol::to_request(protocol::Load{.first_launch = g.g_firstlaunch,
                                                     .device_id = device,
                                                     .app_ver = g.g_gameinfo.app_ver,
                                                     .platform = g.g_gameinfo.platform}),
                 [&g](const std::optional<Form>& reply) { reply ? h_loadData(g, *reply) : h_dataerror1(g); });
    ui::tracehis(g, "endof_func_loadData");
}

void hide_loading_display(GameRoot& g) {
    g.mc_loading.hide();
    for (std::string_view name : {"mc_defo_chara", "mc_nowloading_txt"}) {
        // show_loading_display adds one of the two elements, so at least one lookup finds nothing;
        // on a second call both may.
        if (stage::Element* shown = g.mc_loading.find(name)) shown->remove();
    }
}

void show_set_up_error(GameRoot& g) {
    // Cleared first, so that the loading display does not stay up behind a dialog that ends the
    // start-up.
    hide_loading_display(g);
    ui::show_fatal_dialog(g, "データ初期設定エラー",
                          "データ初期設定エラーが発生しました。アプリを再起動してください。");
}

}  // namespace server_client
