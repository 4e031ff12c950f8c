#include "game/results/submission.h"

#include <algorithm>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/persist/rankings.h"
#include "game/persist/request.h"
#include "game/persist/reward.h"
#include "game/persist/save_flow.h"
#include "game/persist/save_slot.h"
#include "game/persist/server_errors.h"
#include "game/results/diary_book.h"
#include "game/results/restart.h"
#include "game/results/result_record.h"
#include "game/ui/dialog.h"
#include "game/ui/message.h"
#include "game/ui/trace.h"

namespace results {
namespace {

using protocol::Form;

constexpr int own_results_kept = 10;
constexpr int most_give_backs = 4;
constexpr std::string_view transmission_error = "結果データ送信エラー";

// From 1, or 0.
int place_of_run(const std::vector<RankingRow>& ranking, int run) {
    const auto row = base::find(ranking, run, &RankingRow::no);
    return row == ranking.end() ? 0 : static_cast<int>(row - ranking.begin()) + 1;
}

// An older result keeps its place over an equal new one.
void refresh_myrank(GameRoot& g, std::string_view today) {
    std::vector<RankingRow>& own = g.g_rankdata.my;
    EndOfRunRecord& end = g.g_obj_ed;
    const RunScore& score = g.g_sc;
    const auto beaten = base::find_if(own, [&](const RankingRow& row) { return row.score < score.all; });
    const int place = static_cast<int>(beaten - own.begin()) + 1;
    if (place > own_results_kept) return;

    own.insert(beaten, {.score = score.all,
                        .name = g.氏名,
                        .result = end.endcode,
                        .day = g.日数,
                        .club = g.部活,
                        .title = end.称号,
                        .ss = score.ss,
                        .js = score.jkp,
                        .cs = score.cl,
                        .date = core::date変換(today),
                        .diary = end.保存用日記});
    if (base::count(own) > own_results_kept) own.resize(own_results_kept);
    end.rank5 = place;
    g.g_playerdata.myrank_add_record_no = place;
    persist::store_own_results(g);
}

void take_ranks(GameRoot& g, const Form& reply) {
    EndOfRunRecord& end = g.g_obj_ed;
    if (const int best = base::to_int(reply["new_rank"]); best != 0) {
        g.g_playerdata.myrec.暫定最高ランク = best;
        g.g_playerdata.myrec.暫定最高ランク時期 = base::count(g.g_gameinfo.rankreset_time);
    }
    end.my_rank = base::to_int(reply["my_rank"]);
    if (end.my_rank == 1) g.g_sc_ad_p = 0;  // the adjustment helps those who chase the top

    persist::take_score_rankings(g, reply, persist::RowNumber::run);
    const int run = base::to_int(g.g_playerdata.magic_no);
    end.rank1 = place_of_run(g.g_rankdata.to, run);
    end.rank2 = place_of_run(g.g_rankdata.ss, run);
    end.rank3 = place_of_run(g.g_rankdata.jk, run);
    end.rank4 = place_of_run(g.g_rankdata.cl, run);
    refresh_myrank(g, reply["today_date"]);
}

// The server refused the result.
void defence_data(GameRoot& g, const Form& reply) {
    g.g_object.trans_err_dialog_vis = true;
    const auto show_refusal = [&g, code = reply["err"]] {
        ui::show_fatal_dialog(
            g, "結果データ登録エラー",
            "致命的なエラーが発生しました。 このエラーが頻発する時はメールかtwitterでご連絡下さい。継続するとデータが破損します。err_id=" +
                code);
    };
    if (!g.g_obj_ed.savedata_in_table_flag) return show_refusal();

    const bool inconsistent = persist::is_inconsistent(reply);
    persist::set_save_status(g, persist::SaveStatus::clean, [&g, inconsistent, show_refusal](bool ok) {
        if (!ok) ui::tracehis(g, "save_not_given_back");
        inconsistent ? persist::show_inconsistent_data(g) : show_refusal();
    });
}

void h_スコア算出2(GameRoot& g, const Form& reply) {
    if (!reply.succeeded()) return defence_data(g, reply);
    if (!g.g_gameinfo.op_nonscore) take_ranks(g, reply);
    prepare_diary_book(g);
    g.g_obj_ed.スコア算出終了 = true;
    g.g_object.trans_err_dialog_vis = false;
    persist::CreateRewardAd(g, RewardPlacement::result);
    persist::load_re_ad(g);
    if (std::exchange(g.g_obj_ed.restart_on_reply, false)) restart_jkp(g);
}

void show_bad_connection(GameRoot& g) {
    ui::show_fatal_dialog(
        g, transmission_error,
        "通信エラーが発生しました。電波が良い状態でプレイして下さい。通信状態が悪いとデータが壊れますのでご注意ください。");
}

void h_save_when_trans_err(GameRoot& g, bool written) {
    if (!written) return persist::show_save_error(g);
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
    persist::reload_save(g, persist::SaveStatus::clean,
                         [&g](bool written) { h_save_when_trans_err(g, written); });
}

}  // namespace

void submit_result(GameRoot& g) {
    g.g_obj_ed.awaiting_reply = true;
    persist::send_request(g, result_record(g), [&g, ending = g.ending_no](const std::optional<Form>& reply) {
        if (ending != g.ending_no) return;
        g.g_obj_ed.awaiting_reply = false;
        reply ? h_スコア算出2(g, *reply) : h_dataerror2(g);
    });
}

void abandon_result(GameRoot& g) {
    g.g_object.trans_err_dialog_vis = true;
    // Without a save of this run, the row may still hold an earlier one that has ended.
    if (g.g_obj_ed.savedata_in_table_flag) persist::set_save_status(g, persist::SaveStatus::clean, {});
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
