/*
 * Fills, shows and clears the diary window at the end of a run. `write_diary_book` puts in the
 * texts, `prepare_diary_book` opens page 1 with the buttons and rank marks hidden, and `スコア表示2`
 * shows the scores and starts the timer that brings the buttons back. The current page is kept in
 * `g_object.diary_page`, and each turn goes through `turn_to`, so the number and the visible clip
 * stay in step. `clear_diary_book` takes out what was added for this run.
 */
#include "game/results/diary_book.h"

#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/run_reset.h"
#include "game/results/book_pages.h"
#include "game/results/diary_sentences.h"
#include "game/results/report_card.h"
#include "game/results/result_texts.h"
#include "game/results/stickers.h"
#include "game/results/submission.h"
#include "game/ui/digits.h"

namespace results {
namespace {

using base::cat;

constexpr Book diary_pages{3, {"btn_prev", "btn_prev2"}, {"btn_next", "btn_next2"}};
// The back buttons are not listed, as page 1 hides them anyway.
constexpr std::array delayed_buttons{"btn_ranking", "btn_title", "btn_sticker", "btn_next", "btn_next2"};
constexpr int button_delay_ms = 1000;
constexpr int no_score_frame = 2;

// The four scores on the cover; the rank-in marks are numbered in this order.
struct CoverScore {
    // Also the ending of the clip's name on the cover: "ts" stands in "mc_p1.mc_ts".
    std::string_view key;
    int RunScore::*points;
    int EndOfRunRecord::*rank;
};

// The position sets the number of the mark, so the first entry, with `rank1`, drives "mc_rankin1".
// Reordering the entries would put ranks on the wrong marks.
constexpr CoverScore cover_scores[] = {
    {"ts", &RunScore::all, &EndOfRunRecord::rank1},
    {"ss", &RunScore::ss, &EndOfRunRecord::rank2},
    {"js", &RunScore::jkp, &EndOfRunRecord::rank3},
    {"cs", &RunScore::cl, &EndOfRunRecord::rank4},
};

stage::Element& book(GameRoot& g) {
    return g.win_main["mc_diary"];
}

void turn_to(GameRoot& g, int page) {
    g.g_object.diary_page = page;
    show_book_page(book(g), diary_pages, page);
}

void write_cover(GameRoot& g, const EndCode& end) {
    stage::Element& cover = book(g)["mc_p1"];
    cover["tf_subtitle"].set_text(get_title(g, g.g_obj_ed.称号) + "の");
    cover["tf_result"].set_text(own_result_text(g, end));
    cover["tf_no"].set_text("出席番号：" + core::桁変換2(g.g_playerdata.usr_id, 7));
}

// The diary of one who did not get away breaks off.
void write_entries(GameRoot& g, const std::vector<DiaryActionRecord>& diary) {
    stage::Element& page = book(g)["mc_p2"];
    stage::Element& entries = page["tf_diary"];
    entries.set_text(日記作成(g, diary));
    if (g.g_obj_ed.クリア || diary.empty()) return;
    // The text must be set before this, as its height places the clip: entries at y 50 with 120 of
    // text put it at 174.
    page.add("diary_last", "mc_dl").set_y(entries.y() + entries.text_height() + 4);
}

void show_rank_marks(GameRoot& g, bool show) {
    for (int number = 1; const CoverScore& score : cover_scores) {
        const int rank = g.g_obj_ed.*score.rank;
        stage::Element& mark = book(g)["mc_p1"].numbered("mc_rankin", number++);
        mark["tf_mes"].set_text(cat(rank, "位入賞！！"));
        // Rank 0 stands for no placing, so its mark stays hidden although its text has been set.
        mark.set_visible(show && rank != 0);
    }
}

void show_buttons(GameRoot& g) {
    show_rank_marks(g, !g.g_gameinfo.op_nonscore0);
    for (const char* name : delayed_buttons) book(g)[name].show();
    g.g_obj_ed.f_ResultWindowVisible = true;
    // The reward button appears here only if the ad is loaded by the time the delay ends.
    if (g.g_obj_ed.f_RewardAdLoaded) book(g)["btn_reward"].show();
}

}  // namespace

void write_diary_book(GameRoot& g, const EndCode& end, const std::vector<DiaryActionRecord>& diary) {
    write_cover(g, end);
    write_entries(g, diary);
    write_status_summary(g);
}

void prepare_diary_book(GameRoot& g) {
    show_rank_marks(g, false);
    レーダーチャート生成(g);
    シールリスト表示準備(g, StickerScene::diary);
    turn_to(g, 1);
    // Must follow `turn_to`, which has just made the forward buttons visible for page 1.
    for (const char* name : delayed_buttons) book(g)[name].hide();
    book(g)["btn_reward"].hide();
}

void スコア表示2(GameRoot& g) {
    const bool scored = !g.g_gameinfo.op_nonscore0;
    for (const CoverScore& score : cover_scores) {
        if (scored) {
            ui::スコア表示(g, g.g_sc.*score.points, score.key);
        } else {
            // With `op_nonscore0` set, the clip goes to this frame instead of receiving digits,
            // and the bonus items are cleared below.
            book(g)[cat("mc_p1.mc_", score.key)].go_to(no_score_frame);
        }
    }
    scored ? ボーナス表示(g) : ボーナス項目消去(g);
    book(g).show();
    // The callback still works on the book a second later, so the timer's handle is kept in `g`.
    g.result_timer = g.platform.timers.after(button_delay_ms, [&g] { show_buttons(g); });
}

void clear_diary_book(GameRoot& g) {
    // The clip exists only if `write_entries` added it, hence the search. Left in place, it would
    // still be there in the next diary.
    if (stage::Element* const last_words = book(g).find("mc_p2.mc_dl")) last_words->remove();
    h_delete_all(g, book(g));
    ボーナス項目消去(g);
}

void h_diary_next(GameRoot& g, const stage::Event&) {
    // There is no bound check here or in `h_diary_prev`; both rely on `show_book_page` hiding the
    // arrows that lead nowhere.
    turn_to(g, g.g_object.diary_page + 1);
}

void h_diary_prev(GameRoot& g, const stage::Event&) {
    turn_to(g, g.g_object.diary_page - 1);
}

void h_diary_title(GameRoot& g, const stage::Event&) {
    タイトルに戻る(g);
}

void タイトルに戻る(GameRoot& g) {
    leave_ending(g);
    book(g).hide();
    clear_diary_book(g);
    // The reset comes last, after the steps that still deal with the finished run's book.
    core::init(g, core::InitStatus::back_to_title);
}

}  // namespace results
