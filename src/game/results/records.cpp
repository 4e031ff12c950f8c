/*
 * Fills the two pages of the records screen from the player's account and its lifetime record, and
 * turns between them. `open_records` writes both pages at once, so turning a page changes only
 * `record_page` and what is shown. Leaving through `h_record_back` removes what opening added to
 * the screen and brings the title back.
 */
#include "game/results/records.h"

#include "base/list.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/results/book_pages.h"
#include "game/results/collection_list.h"
#include "game/results/result_texts.h"
#include "game/results/stickers.h"
#include "game/ui/trace.h"

namespace results {
namespace {

using base::cat;

constexpr Book record_pages{2, {"btn_left", "btn_left3"}, {"btn_right", "btn_right3"}};

// Highest bound first, because `rank_mark` takes the first one that the score reaches.
constexpr std::pair<double, std::string_view> rank_marks[] = {{100, "S"}, {90, "A"}, {80, "B"}, {70, "C"},
                                                              {60, "D"},  {50, "E"}, {40, "F"}};

// `row` is the number in the name of the element `li_<row>`. `name` is only a view, so it must
// point to text that outlives the line, as the literals below do.
struct Line {
    int row;
    std::string_view name;
    std::string value;
};

stage::Element& screen(GameRoot& g) {
    return g.win_title["mc_record"];
}

// Zero stands for "no value yet", so a true zero reads the same. Lines for which 0 is a proper
// answer, such as the stickers and the JK points, use `cat` instead.
std::string measured(double value, std::string_view unit) {
    return value == 0 ? "未算出" : cat(value, unit);
}

// Periods count from 1: period 3 reads `periods[2]`. Zero or a number past the list gives "( - )".
std::string period_name(const GameRoot& g, int period) {
    const std::vector<RankingPeriod>& periods = g.g_gameinfo.rankreset_time;
    return cat("( ", base::has_index(periods, period - 1) ? periods[period - 1].name : "-", " )");
}

std::string prank履歴str(GameRoot& g) {
    ui::tracehis(g, "f_prank_his_str");
    return grades_text(g.g_playerdata.myrec.his_obj);
}

// A best rank of 0 means that there is none, so period 0 is passed on to get the dash, whatever
// period is stored. The play count adds both counters, and the line below it shows only the one
// that counts for scores.
std::vector<Line> first_page(const GameRoot& g) {
    const LifetimeRecord& life = g.g_playerdata.myrec;
    return {
        {1, "① ベストスコア", measured(life.最高スコア, " 点")},
        {2, "", period_name(g, life.最高スコア時期)},
        {3, "② ベストランク", measured(life.最高ランク, " 位")},
        {4, "", period_name(g, life.最高ランク == 0 ? 0 : life.最高ランク時期)},
        {5, "③ ベストランク（今期暫定）", measured(life.暫定最高ランク, " 位")},
        {6, "", period_name(g, g.g_gameinfo.rankreset_time_no)},
        {7, "④ プレイ回数", measured(life.プレイ回数 + life.プレイ回数0, " 回")},
        {8, "　 内スコア対象", measured(life.プレイ回数, " 回")},
        {9, "⑤ 最短クリア日数", measured(life.最短日数, " 日")},
        {10, "⑥ 脱出成功回数", measured(life.脱出成功回数, " 回")},
        {11, "⑦ 生還率", measured(life.生還率, " %")},
    };
}

// Rows 8 and 9 are left out: item ⑮ is a graphic mark and comes from `add_player_rank`. The
// provisional note after the player score appears only when there is a score, since `measured`
// drops the unit at 0.
std::vector<Line> second_page(GameRoot& g) {
    const PlayerAccount& account = g.g_playerdata;
    const LifetimeRecord& life = account.myrec;
    return {
        {1, "⑧ 累計スコア", measured(life.累計スコア, " 点")},
        {2, "⑨ 平均スコア", measured(life.平均スコア, " 点")},
        {3, "⑩ 猛獣討伐数", measured(life.hunt数, " 匹")},
        {4, "⑪ 最長滞在日数", measured(life.最長滞在日数, " 日")},
        {5, "⑫ 所持シール種類数", cat(life.シール数, " 枚")},
        {6, "⑬ アイテム取得率", measured(life.icコンプ率, " %")},
        {7, "⑭ ＪＫポイント", cat(life.jkp, " ﾎﾟｲﾝﾂ")},
        {10, "⑯ プレイヤースコア", measured(account.eva, account.eva_type ? " (暫定)" : "")},
        {11, "⑰ 取得ランク", prank履歴str(g)},
    };
}

// Touches and shows only the rows listed. Each line needs its `li_` element on the page.
void fill_page(stage::Element& page, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        stage::Element& row = page.numbered("li_", line.row);
        row["tf_name"].set_text(std::string(line.name));
        row["tf_val"].set_text(line.value);
        row.show();
    }
}

// A score of 85 passes over 100 and 90 and gets "B"; 39.9 reaches no bound and gets "G".
std::string_view rank_mark(double player_score) {
    for (const auto& [least, mark] : rank_marks) {
        if (player_score >= least) return mark;
    }
    return "G";
}

// Adds a new element `mc_rank` at each opening, which `h_record_back` has to remove. A score of 0
// would give a "G", so the mark is hidden then, in line with the "未算出" of the player score.
void add_player_rank(stage::Element& page, double player_score) {
    stage::Element& row = page.add("cl_rank", "mc_rank");
    row["tf_name"].set_text("⑮ プレイヤーランク");
    row["mc_rankmark"].go_to(rank_mark(player_score));
    row["mc_rankmark"].set_visible(player_score != 0);
    row.send_to_back();  // behind the cover that takes the stickers
}

// The page is stored because the next and back buttons count on from it.
void turn_to(GameRoot& g, int page) {
    g.g_object.record_page = page;
    show_book_page(screen(g), record_pages, page);
}

}  // namespace

// `mc_p2` is filled and given its rank before the stickers are prepared, and the screen is shown
// last, so that no half-filled page is seen.
void open_records(GameRoot& g) {
    core::begin_action(g);
    g.win_title["mc_title"].hide();
    stage::Element& records = screen(g);
    records["mc_no.tf_no"].set_text(core::桁変換2(g.g_playerdata.usr_id, 7));
    fill_page(records["mc_p1"], first_page(g));
    fill_page(records["mc_p2"], second_page(g));
    add_player_rank(records["mc_p2"], g.g_playerdata.eva);
    シールリスト表示準備(g, StickerScene::record);
    ic表示用データ生成(g);
    turn_to(g, 1);
    records.show();
}

void h_records(GameRoot& g, const stage::Event&) {
    open_records(g);
}

void h_record_next(GameRoot& g, const stage::Event&) {
    turn_to(g, g.g_object.record_page + 1);
}

void h_record_prev(GameRoot& g, const stage::Event&) {
    turn_to(g, g.g_object.record_page - 1);
}

// The counterpart of `open_records`. `mc_rank` must go, or the next opening would add a second one
// under the same name.
void h_record_back(GameRoot& g, const stage::Event&) {
    screen(g).hide();
    h_delete_all(g, screen(g));
    screen(g)["mc_p2.mc_rank"].remove();
    g.win_title["mc_title"].show();
    core::begin_action(g);
}

}  // namespace results
