#include "game/results/restart.h"

#include <functional>
#include <optional>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/results/diary_book.h"
#include "game/results/ranking_lists.h"
#include "game/results/result_screen.h"
#include "game/results/submission.h"
#include "game/saves/kept_result.h"
#include "game/saves/save_flow.h"
#include "game/saves/save_record.h"
#include "game/saves/save_slot.h"
#include "game/saves/start_up.h"
#include "game/saves/storage_errors.h"
#include "game/server_client/load.h"
#include "game/server_client/request.h"
#include "game/server_client/server_errors.h"
#include "game/title/resume.h"
#include "game/turn/command_bar.h"
#include "game/ui/dialog.h"
#include "game/ui/sequences.h"
#include "game/ui/trace.h"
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

// In memory only: the table follows with the save that the restart writes. A row's `no` is its place in the
// table, as read at start-up and as last written.
void withdraw_own_result(GameRoot& g, int place) {
    std::vector<RankingRow>& own = g.g_rankdata.my;
    if (place == 0) return;
    const auto row = base::find(own, place, &RankingRow::no);
    if (row != own.end()) own.erase(row);
}

// Enough to bring the game-over screen back, should the restart not go through.
struct EndedRun {
    std::string record;
    EndOfRunRecord end;
    ActionScratch action;
};

EndedRun ended_run(GameRoot& g) {
    return {saves::セーブデータ生成(g), g.g_obj_ed, g.g_object};
}

void return_to_game_over(GameRoot& g, const EndedRun& ended, const std::function<void()>& tell) {
    g.g_object = ended.action;
    g.g_object.when_restart = false;
    saves::read_savedata(g, ended.record);
    g.g_obj_ed = ended.end;
    g.g_playerdata.resetflag = false;
    ui::vis_gameover(g);
    tell();
}

void return_to_game_over(GameRoot& g, const EndedRun& ended) {
    return_to_game_over(g, ended, [&g] { saves::show_save_error(g); });
}

void play_on(GameRoot& g) {
    clear_diary_book(g);
    turn::コマンドボタン_移動終わり(g);
    g.win_main["mc_mainstat.mc_exp1"].hide();
    title::再開処理(g);
}

// Leaves the game-over screen and takes the run back to its save in memory, as a restart does.
void back_to_save(GameRoot& g, saves::Done done) {
    show_restarting_dialog(g);
    gameover画面消去(g);
    leave_ending(g);
    ++g.g_playerdata.restart_num;
    core::begin_action(g);  // nothing of the action in which she died may reach the next script
    g.g_object.when_restart = true;
    saves::restore_save(g, std::move(done));
}

// With the own best results as they now stand in memory, in the same transaction.
void write_restarted_save(GameRoot& g, const EndedRun& ended) {
    saves::write_save(
        g, saves::SaveStatus::played_on,
        [&g, ended](bool written) { written ? play_on(g) : return_to_game_over(g, ended); },
        results::own_results_statements(g));
}

void h_restart_jkp(GameRoot& g, const std::optional<protocol::Form>& reply, int own_result, EndedRun ended) {
    if (!reply || !reply->succeeded()) {
        // A refusal took nothing. Without an answer the server may have taken it: the restart stays kept,
        // to be asked again, here or at the next start, and taken once.
        if (reply) saves::run_statements(g, {saves::forget_kept_restart()}, {});
        const std::string reason = reply ? "err_id=" + (*reply)[keys::err] : "通信状況を確かめてください。";
        return return_to_game_over(g, ended, [&g, reason] {
            ui::ダイアログ表示(
                g, {.mode = "再開エラー", .text = "再開できませんでした。\n" + reason, .cancel = "cancel"});
        });
    }
    g.g_playerdata.myrec.jkp = base::to_int((*reply)[keys::my_jkp]);
    ended.end.restart_paid = true;
    withdraw_own_result(g, own_result);
    write_restarted_save(g, ended);
}

// The restart is kept before it is asked for, with the save that it writes back.
void keep_and_ask(GameRoot& g, const saves::KeptRestart& kept, const EndedRun& ended) {
    saves::keep_restart(g, kept, [&g, kept, ended](bool ok) {
        if (ok) {
            return server_client::post_form(
                g, protocol::Verb::restart, kept.form,
                [&g, own_result = kept.own_result, ended](const std::optional<protocol::Form>& reply) {
                    h_restart_jkp(g, reply, own_result, ended);
                });
        }
        if (!g.platform.database.storage_full()) return return_to_game_over(g, ended);
        saves::show_storage_full(g, [&g, kept, ended] {
            show_restarting_dialog(g);
            keep_and_ask(g, kept, ended);
        });
    });
}

void take_kept_restart_answer(GameRoot& g, const saves::KeptRestart& kept,
                              const std::optional<protocol::Form>& reply, const std::function<void()>& then) {
    if (!reply) {
        server_client::hide_loading_display(g);
        return server_client::show_server_unreachable(g);  // and the restart stays kept for the next start
    }
    const auto go_on = [&g, then](bool ok) { ok ? then() : saves::show_kept_answer_not_taken(g); };
    if (!reply->succeeded()) {
        ui::tracehis(g, "kept_restart_refused");
        return saves::run_statements(g,
                                     {saves::forget_kept_restart(),
                                      {"DELETE FROM savedata WHERE no=1 AND status=@status",
                                       {{"@status", base::code(saves::SaveStatus::ended)}}}},
                                     go_on);
    }
    withdraw_own_result(g, kept.own_result);
    std::vector<platform::Statement> statements =
        saves::save_statements(kept.record, saves::SaveStatus::played_on);
    std::vector<platform::Statement> own = results::own_results_statements(g);
    statements.insert(statements.end(), own.begin(), own.end());
    saves::run_statements(g, std::move(statements), [&g, go_on, record = kept.record](bool ok) {
        if (ok) {
            PlayerAccount& account = g.g_playerdata;
            account.savedata = record;
            account.savedataexist = true;
            account.resetflag = true;
        }
        go_on(ok);
    });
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
    saves::KeptRestart kept{.form = server_client::sealed_form(
                                g, protocol::to_request(protocol::Restart{.usr_id = account.usr_id,
                                                                          .device_id = account.device_id,
                                                                          .app_ver = g.g_gameinfo.app_ver,
                                                                          .magic_no = account.magic_no,
                                                                          .入手jkp = g.g_obj_ed.入手jkp})),
                            .own_result = account.myrank_add_record_no};
    const EndedRun ended = ended_run(g);
    back_to_save(g, [&g, kept, ended](bool restored) mutable {
        if (!restored) return return_to_game_over(g, ended);
        g.g_playerdata.myrank_add_record_no = 0;  // that place goes with the restart
        kept.record = saves::セーブデータ生成(g);
        keep_and_ask(g, kept, ended);
    });
}

void 終了時再開(GameRoot& g) {
    const EndedRun ended = ended_run(g);
    g.g_playerdata.myrank_add_record_no = 0;
    back_to_save(g, [&g, ended](bool restored) {
        restored ? write_restarted_save(g, ended) : return_to_game_over(g, ended);
    });
}

void send_kept_restart(GameRoot& g, std::function<void()> then) {
    saves::read_kept_restart(g, [&g, then](bool ok, const std::optional<saves::KeptRestart>& kept) {
        if (!ok) return server_client::show_set_up_error(g);
        if (!kept) return then();
        ui::tracehis(g, "kept_restart");
        server_client::post_form(g, protocol::Verb::restart, kept->form,
                                 [&g, then, kept = *kept](const std::optional<protocol::Form>& reply) {
                                     take_kept_restart_answer(g, kept, reply, then);
                                 });
    });
}

}  // namespace results
