#include "game/results/restart.h"

#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/persist/rankings.h"
#include "game/persist/request.h"
#include "game/persist/save_flow.h"
#include "game/persist/save_record.h"
#include "game/persist/save_slot.h"
#include "game/results/diary_book.h"
#include "game/results/result_screen.h"
#include "game/results/submission.h"
#include "game/title/resume.h"
#include "game/turn/command_bar.h"
#include "game/ui/dialog.h"
#include "game/ui/sequences.h"
#include "protocol/lists.h"
#include "protocol/points.h"
#include "protocol/replies.h"
#include "protocol/requests.h"

namespace results {

namespace keys = protocol::keys;

namespace {

// What the ended run earned goes with it.
int points_available(const GameRoot& g) {
    return g.g_playerdata.myrec.jkp - g.g_obj_ed.入手jkp;
}

bool can_pay(const GameRoot& g) {
    return points_available(g) >= protocol::restart_price;
}

void show_restarting_dialog(GameRoot& g) {
    ui::show_waiting_dialog(g, "再開処理中です。");
}

void withdraw_own_result(GameRoot& g) {
    const int index = std::exchange(g.g_playerdata.myrank_add_record_no, 0) - 1;
    g.g_obj_ed.rank5 = 0;
    if (!base::has_index(g.g_rankdata.my, index)) return;
    base::erase_at(g.g_rankdata.my, index);
    persist::store_own_results(g);
}

void h_restart_jkp(GameRoot& g, const std::optional<protocol::Form>& reply) {
    if (!reply || !reply->succeeded()) {
        const std::string reason = reply ? "err_id=" + (*reply)[keys::err] : "通信状況を確かめてください。";
        return ui::ダイアログ表示(
            g, {.mode = "再開エラー", .text = "再開できませんでした。\n" + reason, .cancel = "cancel"});
    }
    g.g_playerdata.myrec.jkp = base::to_int((*reply)[keys::my_jkp]);
    g.g_obj_ed.restart_paid = true;
    withdraw_own_result(g);
    終了時再開(g);
}

// Enough to bring the game-over screen back, should the save be restored but not written.
struct EndedRun {
    std::string record;
    EndOfRunRecord end;
    ActionScratch action;
};

void return_to_game_over(GameRoot& g, const EndedRun& ended) {
    g.g_object = ended.action;
    g.g_object.when_restart = false;
    persist::read_savedata(g, ended.record);
    g.g_obj_ed = ended.end;
    g.g_playerdata.resetflag = false;
    ui::vis_gameover(g);
    persist::show_save_error(g);
}

void play_on(GameRoot& g) {
    clear_diary_book(g);
    turn::コマンドボタン_移動終わり(g);
    g.win_main["mc_mainstat.mc_exp1"].hide();
    title::再開処理(g);
}

}  // namespace

void h_btn_restart_fr_go(GameRoot& g, const stage::Event&) {
    if (g.g_gameinfo.op_nonscore || g.g_obj_ed.restart_paid) {
        return ui::ダイアログ表示(g, {.mode = "終了時再開確認",
                                      .text = "セーブしたところから再開しますか？",
                                      .cancel = "cancel",
                                      .decide = "saikai"});
    }
    const std::string text = base::cat(
        "セーブしたところから再開しますか？\n※JKポイントを4000pt消費します。(現在所持しているJKポイントは",
        points_available(g), "ptです。)");
    ui::ダイアログ表示(g, {.mode = "終了時再開確認_jkp使用",
                           .text = text,
                           .cancel = "cancel",
                           .decide = can_pay(g) ? "saikai" : ""});
}

void restart_jkp(GameRoot& g) {
    if (!can_pay(g) || g.g_object.trans_err_dialog_vis) return;
    show_restarting_dialog(g);
    // The server must have the result before it is asked to take it back.
    if (g.g_obj_ed.awaiting_reply) {
        g.g_obj_ed.restart_on_reply = true;
        return;
    }
    const PlayerAccount& account = g.g_playerdata;
    persist::send_request(g,
                          protocol::to_request(protocol::Restart{.usr_id = account.usr_id,
                                                                 .device_id = account.device_id,
                                                                 .app_ver = g.g_gameinfo.app_ver,
                                                                 .magic_no = account.magic_no,
                                                                 .入手jkp = g.g_obj_ed.入手jkp}),
                          [&g](const std::optional<protocol::Form>& reply) { h_restart_jkp(g, reply); });
}

void 終了時再開(GameRoot& g) {
    show_restarting_dialog(g);
    gameover画面消去(g);
    leave_ending(g);
    const EndedRun ended{persist::セーブデータ生成(g), g.g_obj_ed, g.g_object};

    ++g.g_playerdata.restart_num;
    core::begin_action(g);  // nothing of the action in which she died may reach the next script
    g.g_object.when_restart = true;
    persist::reload_save(g, persist::SaveStatus::played_on,
                         [&g, ended](bool written) { written ? play_on(g) : return_to_game_over(g, ended); });
}

}  // namespace results
