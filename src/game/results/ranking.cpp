/*
 * Shows the ranking lists and the diaries behind their entries. An entry point opens the shared
 * frame with the tabs; a tab opens its list, and a tapped row opens that player's diary over it.
 * `遷移` holds where the back button leads from the current view, so each step sets it, and
 * h_rank_back goes back one level at a time. Rows are filled through ui::draw_page and then
 * revealed by `reveal_timer`, which is stopped before a list is redrawn or cleared.
 */
#include "game/results/ranking.h"

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/results/diary_sentences.h"
#include "game/results/list_frame.h"
#include "game/results/result_texts.h"
#include "game/title/clubs.h"
#include "game/title/diary_text.h"
#include "game/ui/dialog.h"
#include "game/ui/digits.h"
#include "game/ui/lists.h"
#include "game/ui/trace.h"

namespace results {
namespace {

using base::cat;

constexpr int reveal_ms = 100;
constexpr int crowned_places = 3;
constexpr int good_player_backgrounds = 4;  // their frames follow those of the score lists
constexpr int good_player_grades = 7;       // S to F

// What sets one tab apart: the heading's frame and, through member pointers, where its rows and
// her own place are stored. Both pointers are null for the good players, so code that follows them
// must rule out RankingId::go first.
struct Tab {
    std::string_view title;
    std::vector<RankingRow> RankingLists::*rows = nullptr;  // the good players have rows of another kind
    int EndOfRunRecord::*own_place = nullptr;
};

constexpr Table<RankingId, Tab, 1, 6> tabs{{{
    {"ranking_to", &RankingLists::to, &EndOfRunRecord::rank1},
    {"ranking_ss", &RankingLists::ss, &EndOfRunRecord::rank2},
    {"ranking_jk", &RankingLists::jk, &EndOfRunRecord::rank3},
    {"ranking_cl", &RankingLists::cl, &EndOfRunRecord::rank4},
    {"ranking_go"},
    {"ranking_my", &RankingLists::my, &EndOfRunRecord::rank5},
}}};

// Must not be called with RankingId::go, whose member pointer is null.
const std::vector<RankingRow>& rows_of(const GameRoot& g, RankingId list) {
    return g.g_rankdata.*tabs[list].rows;
}

stage::Element& heading(GameRoot& g) {
    return g.win_main["mc_common.mc_title"];
}

// Reads ranking_scene, so open_rankings has to set it before the opener is hidden; going back then
// shows the same element again.
stage::Element& opener(GameRoot& g) {
    return g.g_object.ranking_scene == RankingScene::title ? g.win_title["mc_title"] : g.win_main["mc_diary"];
}

void explain_ranking(GameRoot& g) {
    ui::tracehis(g, "func_explain_ranking");
    // A positive count means that the explanation is skipped.
    if (g.g_gameinfo.explain_ranking > 0) return;
    ui::show_waiting_dialog(g, "ランキング入賞者を選択すると、日記をかいま見ることができます。",
                            "explain_ranking");
    ui::tracehis(g, "1");
    ui::show_decide_button_later(g, "check");
    ui::tracehis(g, "endof_func_explain_ranking");
}

// Drawing a page.

void mark_place(stage::Element& row, int place, int first_background) {
    const bool crowned = place <= crowned_places;
    row["mc_crown"].set_visible(crowned);
    if (crowned) row["mc_crown"].go_to(place);
    // Places 1 to 3 have a background each and all later ones share the fourth. With
    // first_background 0 these are frames 1 to 4; for the good players, with 4, they are frames 5
    // to 8.
    row["mc_back"].go_to(first_background + (crowned ? place : crowned_places + 1));
}

void fill_row(GameRoot& g, stage::Element& row, const RankingRow& entry, int place) {
    ui::ランク表示(g, place, row.name_number());
    mark_place(row, place, 0);
    // Places start at 1, so a myrank of 0 marks no row.
    row["mc_myrank"].set_visible(place == g.g_obj_ed.myrank);
    row["tf_score"].set_text(cat(entry.score));
    row["tf_name"].set_text(entry.name);
    row["tf_date"].set_text(entry.date);
    row["tf_result"].set_text(りざると変換(g, entry.day, entry.result));
    row["tf_club"].set_text(std::string(title::short_club_name(entry.club)));
    row["tf_title"].set_text(get_title(g, entry.title));

    stage::Element& detail = row["mc_detail"];
    // The three partial scores are shown in the list of totals; elsewhere they are filled in but
    // stay hidden.
    detail.set_visible(g.g_object.rank_id == RankingId::to);
    detail["tf_ss"].set_text(cat(entry.ss));
    detail["tf_js"].set_text(cat(entry.js));
    detail["tf_cs"].set_text(cat(entry.cs));
}

void fill_row(GameRoot& g, stage::Element& row, const GoodPlayerRow& entry) {
    ui::ランク表示2(g, entry.no, row.name_number());
    mark_place(row, entry.no, good_player_backgrounds);
    row["tf_no"].set_text(cat(entry.usr_id));
    row["tf_num"].set_text(cat(entry.play_num));
    row["tf_live"].set_text(cat(entry.live, "%"));
    row["tf_av"].set_text(cat(entry.av));
    row["tf_point"].set_text(cat(entry.prank_val));
    // his_obj must hold at least seven entries, since taking more from a span than it has is
    // undefined.
    row["tf_rank"].set_text(grades_text(std::span(entry.his_obj).first(good_player_grades)));
}

// Fills the page, and then lets its rows come in one after the other.
void draw_and_reveal(GameRoot& g, const std::string& list_name, int entries, const ui::RowFiller& fill) {
    // A reveal still running from the previous page would show rows of the new one too early.
    g.platform.timers.stop(g.reveal_timer);
    stage::Element& list = g.win_main[list_name];
    int rows = 0;
    // Each row is hidden right after it is filled, and the count of filled rows becomes the number
    // of timer steps. Five rows are thus all visible after about 500 ms.
    ui::draw_page(g, list, entries, g.page, [&](stage::Element& row, int index) {
        fill(row, index);
        row.hide();
        ++rows;
    });
    list["mc_empty"].set_visible(rows == 0);
    if (rows == 0) return;
    // The list is looked up at each step: it may have gone in the meantime.
    const auto h_ランキング順次表示 = [&g, list_name, next = std::make_shared<int>(1)] {
        if (stage::Element* const shown = g.win_main.find(list_name))
            shown->numbered("li_", (*next)++).show();
    };
    g.reveal_timer =
        g.platform.timers.start({.interval_ms = reveal_ms, .repeats = rows, .on_tick = h_ランキング順次表示});
}

void ランキングリスト消去(GameRoot& g) {
    g.platform.timers.stop(g.reveal_timer);
    g.win_main["mc_ranklist"].hide();
    // This list is added anew each time its tab is opened, so it is removed rather than hidden. It
    // may not exist, hence `find`.
    if (stage::Element* const good_players = g.win_main.find("mc_pranking")) good_players->remove();
    hide_page_controls(g);
}

// Finding one's way.

void show_tabs(GameRoot& g) {
    g.遷移 = RankingBack::メインへ;
    ランキングリスト消去(g);
    heading(g).go_to("ranking_select");
    g.win_main["mc_ranking"].show();
}

void close_others_diary(GameRoot& g) {
    g.遷移 = RankingBack::ランキング選択へ;
    g.win_oped_mes["mc_others_diary"].remove();
    heading(g).show();
    g.win_main["mc_ranklist"].show();
    // Opening the diary hid the page controls, so they are drawn again for the unchanged g.page.
    // The division rounds up: with 10 rows a page, 21 entries would need 3 pages.
    const int entries = base::count(rows_of(g, g.g_object.rank_id));
    ui::draw_page_controls(g, g.page, (entries + LIST_NUM_4 - 1) / LIST_NUM_4);
}

// From a diary it takes three taps to leave: the first returns to the list, the second to the
// tabs, and the third closes the frame and shows the opener again. The first two helpers set `遷移`
// for the tap after them.
void h_rank_back(GameRoot& g, const stage::Event&) {
    if (g.遷移 == RankingBack::リスト表示) return close_others_diary(g);
    if (g.遷移 == RankingBack::ランキング選択へ) return show_tabs(g);
    g.遷移 = RankingBack::none;
    g.win_main["mc_ranking"].hide();
    close_list_frame(g, h_rank_back);
    opener(g).show();
}

void open_rankings(GameRoot& g, RankingScene from) {
    explain_ranking(g);
    g.g_object.ranking_scene = from;
    opener(g).hide();
    open_list_frame(g, h_rank_back);
    show_tabs(g);
}

// "20240105..." becomes "2024/1/5"; a date that the server has not given is left blank.
std::string slashed(std::string_view date) {
    return date.empty() ? "" : base::replace_all(core::date変換(date), ".", "/");
}

}  // namespace

void ランキング期間表示(GameRoot& g) {
    ui::tracehis(g, "f_vis_ranktarget");
    const AppInfo& app = g.g_gameinfo;
    const int period = app.rankreset_time_no - 1;
    const std::string start =
        base::has_index(app.rankreset_time, period) ? app.rankreset_time[period].date12 : "";
    std::vector<std::string> judged = app.prank_target_date;
    // Working on a copy, this makes sure that both ends of the judged period exist; a missing one
    // is empty and is shown as blank.
    judged.resize(2);

    stage::Element& panel = g.win_main["mc_ranking"];
    // The first four tabs share the current ranking period. The good players have a judged period
    // of their own, and the last tab counts from the start of the game.
    for (int tab = 1; tab <= base::code(RankingId::cl); ++tab) {
        panel.numbered("tf_kikan", tab).set_text(cat("期間：", slashed(start), "～"));
    }
    panel["tf_kikan5"].set_text(cat("期間：", slashed(judged[0]), "～", slashed(judged[1])));
    panel["tf_kikan6"].set_text("期間：ゲーム開始時～");
    panel["tf_target_ver"].set_text(cat("★対象：", "Ver ", app.rank_target_app_ver, ", ",
                                        slashed(app.ranktarget_date), " 以降に開始したゲーム★"));
    ui::tracehis(g, "eof_vis_ranktarget");
}

void h_title_ranking(GameRoot& g, const stage::Event&) {
    core::begin_action(g);
    EndOfRunRecord& end = g.g_obj_ed;
    // Opened from the title, the lists mark no row as hers, so places left from an earlier run are
    // cleared. From the diary they are kept.
    end.rank1 = end.rank2 = end.rank3 = end.rank4 = end.rank5 = 0;
    open_rankings(g, RankingScene::title);
}

void h_diary_ranking(GameRoot& g, const stage::Event&) {
    open_rankings(g, RankingScene::diary);
}

void h_ランキング表示(GameRoot& g, const stage::Event& event) {
    // The number in the tapped element's name is the RankingId itself, so the names on the stage
    // must match the enum.
    const RankingId list{event.current.name_number()};
    g.遷移 = RankingBack::ランキング選択へ;
    g.g_object.rank_id = list;
    ui::open_list(g, "ranking", LIST_NUM_4);
    g.win_main["mc_ranking"].hide();
    heading(g).go_to(tabs[list].title);

    // The good players must branch off here, before own_place is followed, because theirs is null.
    if (list == RankingId::go) {
        g.win_main.add("cl_pranking", "mc_pranking");
        return ランキング表示2(g);
    }
    g.g_obj_ed.myrank = g.g_obj_ed.*tabs[list].own_place;
    ランキング表示(g, list);
}

void ランキング表示(GameRoot& g, RankingId list) {
    const std::vector<RankingRow>& rows = rows_of(g, list);
    // Places come from the position in the list, so the rows must already be sorted. The good
    // players' rows carry their own number instead.
    draw_and_reveal(g, "mc_ranklist", base::count(rows),
                    [&](stage::Element& row, int index) { fill_row(g, row, rows[index], index + 1); });
}

void ランキング表示2(GameRoot& g) {
    const std::vector<GoodPlayerRow>& rows = g.g_rankdata.go;
    draw_and_reveal(g, "mc_pranking", base::count(rows),
                    [&](stage::Element& row, int index) { fill_row(g, row, rows[index]); });
}

void h_ランキング日記表示(GameRoot& g, const stage::Event& event) {
    // The index counts through the whole list, not the page, and `at` throws if it lies outside.
    // The rows must be those of rank_id, which h_ランキング表示 has set.
    const RankingRow& entry = rows_of(g, g.g_object.rank_id).at(ui::tapped_index(g, event));
    const std::vector<DiaryActionRecord> diary = title::diary変換(entry.diary);
    // The frame's back button stays in use under the diary, and this makes its next tap close the
    // diary instead of leaving the list.
    g.遷移 = RankingBack::リスト表示;
    g.win_main["mc_ranklist"].hide();
    hide_page_controls(g);
    heading(g).hide();

    stage::Element& overlay = g.win_oped_mes.add("cl_others_diary", "mc_others_diary");
    overlay["tf_title"].set_text(cat(get_title(g, entry.title), "\n", entry.name, "の日記"));
    overlay["tf_diary"].set_text(diary.empty() ? "※日記データが記録されていません。" : 日記作成(g, diary));
}

}  // namespace results
