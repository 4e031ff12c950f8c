#include "game/results/submission.h"

#include <algorithm>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/results/diary_book.h"
#include "game/results/ranking_lists.h"
#include "game/results/restart.h"
#include "game/results/result_record.h"
#include "game/results/result_screen.h"
#include "game/reward/reward.h"
#include "game/saves/kept_result.h"
#include "game/saves/reserve.h"
#include "game/saves/save_flow.h"
#include "game/saves/save_slot.h"
#include "game/saves/start_up.h"
#include "game/saves/storage_errors.h"
#include "game/server_client/load.h"
#include "game/server_client/request.h"
#include "game/server_client/server_errors.h"
#include "game/ui/dialog.h"
#include "game/ui/message.h"
#include "game/ui/trace.h"
#include "platform/database.h"
#include "protocol/replies.h"

namespace results {

namespace keys = protocol::keys;

namespace {

using protocol::Form;

constexpr int most_give_backs = 4;
constexpr std::string_view transmission_error = "結果データ送信エラー";

// From 1, or 0.
int place_of_run(const std::vector<RankingRow>& ranking, int run) {
    const auto row = base::find(ranking, run, &RankingRow::no);
    return row == ranking.end() ? 0 : static_cast<int>(row - ranking.begin()) + 1;
}

// The run's row in the own best results, but for the date, which the server's answer gives.
RankingRow own_row(const GameRoot& g) {
    const EndOfRunRecord& end = g.g_obj_ed;
    const RunScore& score = g.g_sc;
    return {.score = score.all,
            .name = g.氏名,
            .result = end.endcode,
            .day = g.日数,
            .club = g.部活,
            .title = end.称号,
            .ss = score.ss,
            .js = score.jkp,
            .cs = score.cl,
            .diary = end.保存用日記};
}

RankingRow dated(RankingRow row, const Form& reply) {
    row.date = core::date変換(reply[keys::today_date]);
    return row;
}

// Whether the run entered them.
bool refresh_myrank(GameRoot& g, const Form& reply) {
    const int place = results::enter_own_result(g, dated(own_row(g), reply));
    if (place == 0) return false;
    g.g_obj_ed.rank5 = place;
    g.g_playerdata.myrank_add_record_no = place;
    return true;
}

// Whether the own best results changed.
bool take_ranks(GameRoot& g, const Form& reply) {
    EndOfRunRecord& end = g.g_obj_ed;
    if (const int best = base::to_int(reply[keys::new_rank]); best != 0) {
        g.g_playerdata.myrec.暫定最高ランク = best;
        g.g_playerdata.myrec.暫定最高ランク時期 = base::count(g.g_gameinfo.rankreset_time);
    }
    end.my_rank = base::to_int(reply[keys::my_rank]);
    if (end.my_rank == 1) g.g_sc_ad_p = 0;  // the adjustment helps those who chase the top

    results::take_score_rankings(g, reply, results::RowNumber::run);
    const int run = base::to_int(g.g_playerdata.magic_no);
    end.rank1 = place_of_run(g.g_rankdata.to, run);
    end.rank2 = place_of_run(g.g_rankdata.ss, run);
    end.rank3 = place_of_run(g.g_rankdata.jk, run);
    end.rank4 = place_of_run(g.g_rankdata.cl, run);
    return refresh_myrank(g, reply);
}

// The answer is taken in, and the kept result forgotten, in one transaction: a game killed before it
// sends the result again, and one killed after it does not enter the run twice.
void settle_result(GameRoot& g, std::vector<platform::Statement> taken, saves::Done done) {
    taken.push_back(saves::forget_kept_result());
    saves::run_statements(g, std::move(taken), std::move(done));
}

// The server refused the result.
void defence_data(GameRoot& g, const Form& reply) {
    g.g_object.trans_err_dialog_vis = true;
    const auto show_refusal = [&g, code = reply[keys::err]] {
        ui::show_fatal_dialog(
            g, "結果データ登録エラー",
            "致命的なエラーが発生しました。 このエラーが頻発する時はメールかtwitterでご連絡下さい。継続するとデータが破損します。err_id=" +
                code);
    };
    if (!g.g_obj_ed.savedata_in_table_flag) {
        settle_result(g, {}, {});  // nothing to give back, and sending it again would be refused again
        return show_refusal();
    }

    const bool inconsistent = server_client::is_inconsistent(reply);
    saves::give_back_save(g, [&g, inconsistent, show_refusal](bool ok) {
        if (!ok) ui::tracehis(g, "save_not_given_back");
        inconsistent ? server_client::show_inconsistent_data(g) : show_refusal();
    });
}

void h_スコア算出2(GameRoot& g, const Form& reply) {
    if (!reply.succeeded()) return defence_data(g, reply);
    const bool entered = !g.g_gameinfo.op_nonscore && take_ranks(g, reply);
    settle_result(g, entered ? results::own_results_statements(g) : std::vector<platform::Statement>{},
                  [&g](bool ok) {
                      if (!ok) ui::tracehis(g, "result_not_settled");
                  });
    prepare_diary_book(g);
    g.g_obj_ed.スコア算出終了 = true;
    g.g_object.trans_err_dialog_vis = false;
    reward::CreateRewardAd(g, RewardPlacement::result);
    reward::load_re_ad(g);
    if (std::exchange(g.g_obj_ed.restart_on_reply, false)) restart_jkp(g);
}

void show_bad_connection(GameRoot& g) {
    ui::show_fatal_dialog(
        g, transmission_error,
        "通信エラーが発生しました。電波が良い状態でプレイして下さい。通信状態が悪いとデータが壊れますのでご注意ください。");
}

void h_save_when_trans_err(GameRoot& g, bool written) {
    if (!written) return saves::show_save_error(g);
    if (g.g_playerdata.trans_err_cnt <= 1) return show_bad_connection(g);
    ui::show_fatal_dialog(
        g, transmission_error,
        "通信エラーが発生しました。電波状況に問題が無い場合メールなどでご連絡下さい。継続するとデータ破損の恐れがあります。");
}

// No answer came. The count of such failures goes into the save, so it cannot be repeated for ever.
void h_dataerror2(GameRoot& g) {
    g.g_object.trans_err_dialog_vis = true;
    int& failures = g.g_playerdata.trans_err_cnt;
    if (!g.g_obj_ed.savedata_in_table_flag || failures >= most_give_backs) return show_bad_connection(g);

    failures = g.g_gameinfo.op_nonscore ? 0 : failures + 1;
    ui::stop_script(g);  // the last pages may still be playing, and must not run on the restored run
    g.g_object.when_trans_err = true;
    saves::reload_save(g, saves::SaveStatus::clean,
                       [&g](bool written) { h_save_when_trans_err(g, written); });
}

// At start-up, before anything of the run is in memory. Without an answer the result stays kept, and
// the run stays ended, for the next start to try again.
void take_kept_answer(GameRoot& g, const saves::KeptResult& kept, const std::optional<Form>& reply,
                      const std::function<void()>& then) {
    if (!reply) {
        g.g_object.trans_err_dialog_vis = true;
        server_client::hide_loading_display(g);
        return show_bad_connection(g);
    }
    g.g_obj_ed.savedata_in_table_flag = kept.ends_save;
    if (!reply->succeeded()) {
        server_client::hide_loading_display(g);
        return defence_data(g, *reply);
    }
    std::vector<platform::Statement> taken;
    if (kept.ranked && results::enter_own_result(g, dated(kept.row, *reply)) != 0)
        taken = results::own_results_statements(g);
    taken.push_back({"DELETE FROM savedata WHERE no=1 AND status=@status",
                     {{"@status", base::code(saves::SaveStatus::ended)}}});
    settle_result(g, std::move(taken),
                  [&g, then](bool ok) { ok ? then() : saves::show_kept_answer_not_taken(g); });
}

void post_result(GameRoot& g, std::string form) {
    server_client::post_form(g, protocol::Verb::write, std::move(form),
                             [&g, ending = g.ending_no](const std::optional<Form>& reply) {
                                 if (ending != g.ending_no) return;
                                 g.g_obj_ed.awaiting_reply = false;
                                 reply ? h_スコア算出2(g, *reply) : h_dataerror2(g);
                             });
}

void keep_and_post(GameRoot& g, const saves::KeptResult& kept);

// The storage is full at the end. Once the player has made room, the reserve is taken back before the end
// goes on, so that the next end has it too; while there is no room for it, the storage is still full, and
// says so again.
void wait_for_room(GameRoot& g, const saves::KeptResult& kept, saves::Kept kept_now) {
    saves::show_storage_full(
        g,
        [&g, kept, kept_now] {
            saves::hold_reserve(
                g, [&g, kept] { keep_and_post(g, kept); },
                [&g, kept, kept_now] { wait_for_room(g, kept, kept_now); });
        },
        kept_now);
}

// The storage had no room for the end. Where the room held back for it is still held (the end gives it up
// before it writes, but that may have failed), it is given up now, and the end kept in it: a game quit or
// killed at the dialog that follows sends the result at its next start, with the run ended. Without a
// reserve, given up already and still too little, nothing of the end is written: the save row still holds the
// run as it was saved, and the next start gives it back as after a failed transmission. Either way the end
// waits, with the death on screen, until the storage has room, and is then sent as always. A server elsewhere
// is sent the result at once all the same, its answer unheard, so that a run given back and never played on
// is still ranked: ended again, it is the same run to the server, whose last ending counts, once. (The server
// in the page could keep nothing either.) A result that cannot be kept for any other reason is an unexpected
// error, and the run is given back.
void cannot_keep(GameRoot& g, const saves::KeptResult& kept) {
    ui::tracehis(g, "result_not_kept");
    platform::Database& database = g.platform.database;
    if (!database.storage_full()) return abandon_result(g);
    if (!std::exchange(g.g_obj_ed.waits_for_room, true) && !server_client::server_in_the_device(g))
        server_client::post_form(g, protocol::Verb::write, kept.form, [](const std::optional<Form>&) {});
    if (!database.holds_reserve()) return wait_for_room(g, kept, saves::Kept::last_save);
    database.give_up_reserve([&g, kept](const platform::SqlResult& given) {
        if (!given.ok) return wait_for_room(g, kept, saves::Kept::last_save);
        saves::keep_result(g, kept, [&g, kept](bool ok) {
            if (!ok && !g.platform.database.storage_full()) return abandon_result(g);
            if (ok) ui::tracehis(g, "result_kept_in_reserve");
            wait_for_room(g, kept, ok ? saves::Kept::the_end : saves::Kept::last_save);
        });
    });
}

// The end is kept, and the room held back for the next end is taken back before the result is sent.
// Without room for it, the storage is full, and says so with the end kept: as when the end was kept in
// it, a server elsewhere is sent the result at once all the same, and the end goes on once room is made.
void post_kept(GameRoot& g, const saves::KeptResult& kept) {
    saves::hold_reserve(
        g,
        [&g, kept] {
            post_result(g, kept.form);
            g.g_obj_ed.waits_for_room = false;
            if (std::exchange(g.g_obj_ed.result_wanted, false)) after_gameover(g);
        },
        [&g, kept] {
            ui::tracehis(g, "result_kept_in_reserve");
            if (!std::exchange(g.g_obj_ed.waits_for_room, true) && !server_client::server_in_the_device(g))
                server_client::post_form(g, protocol::Verb::write, kept.form,
                                         [](const std::optional<Form>&) {});
            wait_for_room(g, kept, saves::Kept::the_end);
        });
}

void keep_and_post(GameRoot& g, const saves::KeptResult& kept) {
    saves::keep_result(g, kept, [&g, kept](bool ok) {
        if (!ok) return cannot_keep(g, kept);
        post_kept(g, kept);
    });
}

}  // namespace

// The post waits for the result to be kept: a server that has the result while the device does not
// know that it sent one would let the run be ended twice.
//
// The room held back for the end is given up before the end is written, not only once the storage has
// refused it: a browser counts what a refused write took against the room until it tidies its files,
// which may take more than the reserve gives back. It is taken back once the end is kept.
void submit_result(GameRoot& g) {
    g.g_obj_ed.awaiting_reply = true;
    const saves::KeptResult kept{.form = server_client::sealed_form(g, result_record(g)),
                                 .ends_save = g.g_obj_ed.savedata_in_table_flag,
                                 .ranked = !g.g_gameinfo.op_nonscore,
                                 .row = own_row(g)};
    platform::Database& database = g.platform.database;
    if (!database.holds_reserve()) return keep_and_post(g, kept);
    database.give_up_reserve([&g, kept](const platform::SqlResult&) { keep_and_post(g, kept); });
}

void send_kept_result(GameRoot& g, std::function<void()> then) {
    saves::read_kept_result(g, [&g, then](bool ok, const std::optional<saves::KeptResult>& kept) {
        if (!ok) return server_client::show_set_up_error(g);
        if (!kept) return then();
        ui::tracehis(g, "kept_result");
        server_client::post_form(g, protocol::Verb::write, kept->form,
                                 [&g, then, kept = *kept](const std::optional<Form>& reply) {
                                     take_kept_answer(g, kept, reply, then);
                                 });
    });
}

void abandon_result(GameRoot& g) {
    g.g_object.trans_err_dialog_vis = true;
    // Without a save of this run, the row may still hold an earlier one that has ended.
    if (g.g_obj_ed.savedata_in_table_flag) saves::set_save_status(g, saves::SaveStatus::clean, {});
    ui::show_fatal_dialog(
        g, transmission_error,
        "予期しないエラーが発生しました。BACKボタン2回押しを行い、エラーデータの送信をお願いします。");
}

void leave_ending(GameRoot& g) {
    ++g.ending_no;
    g.platform.timers.stop(g.result_timer);
}

void close_save_error(GameRoot& g) {
    ui::ダイアログ削除(g);
    if (g.g_object.trans_err_dialog_vis) show_bad_connection(g);
}

}  // namespace results
