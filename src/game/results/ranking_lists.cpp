/*
 * Turns server replies into the rows of `g_rankdata`, and keeps the player's own best results
 * there and in the table `t_rankdata`. The server's lists go one way: a form is parsed into rows
 * that replace the former ones. The own list goes round: `loadrankdata` fills `g_rankdata.my` from
 * the table, `enter_own_result` puts a run in by its score, and `own_results_statements` renumbers
 * the rows and writes the whole list back. Between those steps memory leads, so a change to `my`
 * reaches the table when the statements are run.
 */
#include "game/results/ranking_lists.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/server_client/account.h"
#include "game/server_client/reply_record.h"
#include "game/ui/trace.h"
#include "protocol/form.h"
#include "protocol/rankings.h"
#include "protocol/replies.h"

namespace results {

namespace keys = protocol::keys;
using server_client::integer_in;
using server_client::number_in;

namespace {

// Width given to `core::桁変換2`, since the result code is read from its column as an integer and has
// to become text again.
constexpr int end_code_digits = 7;
constexpr int own_results_kept = 10;

std::vector<RankingRow> parse_ranking(const protocol::Form& reply, protocol::Ranking ranking,
                                      RowNumber numbering) {
    // The diaries come under a key of their own, as one comma-separated text. They are matched to
    // the rows by position alone, so no entry may be skipped in the loop below.
    const server_client::ReplyRecord diaries(reply[protocol::ranking_diary_key(ranking)], ",");
    std::vector<RankingRow> rows;
    for (const protocol::RankingEntry& entry :
         protocol::ranking_rows(reply[protocol::ranking_key(ranking)], ranking)) {
        // Taken before the row is appended, so it counts from 0: the first row gets place 1 and
        // diary 0.
        const int index = base::count(rows);
        RankingRow row{
            .no = numbering == RowNumber::run ? integer_in(entry.run.text) : index + 1,
            .score = integer_in(entry.score.text),
            .name = entry.name.text,
            .result = entry.result.text,
            .day = integer_in(entry.day.text),
            .club = integer_in(entry.club.text),
            .title = integer_in(entry.title.text),
            .date = core::date変換(entry.date.text),
            .diary = diaries.text(index),
        };
        // The other rankings leave `ss`, `js` and `cs` as the row type initialises them.
        if (protocol::has_part_scores(ranking)) {
            row.ss = integer_in(entry.ss.text);
            row.js = integer_in(entry.js.text);
            row.cs = integer_in(entry.cs.text);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// `own_result_values` leaves the place out, so it is added here. The VALUES list names no columns
// and has to follow the column order of the table.
platform::Statement insertion_of(const RankingRow& row) {
    base::SqlParameters values = own_result_values(row);
    values.emplace_back("@no", row.no);
    return {"INSERT INTO t_rankdata VALUES(@no,@score,@name,@result,@day,@club,@title,@ss,@js,@cs,@date)",
            std::move(values)};
}

// Rows are numbered in the order in which the query gives them, before the sort, so `no` tells
// where a row stood in the table and not where it ends up in `my`. The restart code finds a result
// to withdraw by that number. The sort is stable: equal scores keep the order in which they were
// read.
void h_loadrankdata(GameRoot& g, const std::vector<base::SqlRow>& rows) {
    ui::tracehis(g, "func_h_loadrankdata");
    std::vector<RankingRow>& own = g.g_rankdata.my;
    own.clear();
    if (!rows.empty()) ui::tracehis(g, "1");
    for (const base::SqlRow& row : rows) {
        ui::tracehis(g, base::cat("i=", base::count(own)));
        own.push_back(own_result_of(row));
        own.back().no = base::count(own);
    }
    base::stable_sort(own, std::greater{}, &RankingRow::score);
}

}  // namespace

void take_score_rankings(GameRoot& g, const protocol::Form& reply, RowNumber numbering) {
    using protocol::Ranking;
    g.g_rankdata.to = parse_ranking(reply, Ranking::total, numbering);
    g.g_rankdata.ss = parse_ranking(reply, Ranking::survival, numbering);
    g.g_rankdata.jk = parse_ranking(reply, Ranking::heroine, numbering);
    g.g_rankdata.cl = parse_ranking(reply, Ranking::speed, numbering);
}

// Equal neighbours share a place and the next lower one skips ahead: points of 90, 80, 80, 70 give
// `no` 1, 2, 2, 4, while `no2` runs 0, 1, 2, 3. The comparison looks at the row before alone, so
// it counts on the reply being sorted best first.
void take_good_players(GameRoot& g, const protocol::Form& reply) {
    std::vector<GoodPlayerRow>& rows = g.g_rankdata.go;
    rows.clear();
    for (const protocol::GoodPlayerEntry& entry :
         protocol::rows_of<protocol::GoodPlayerEntry>(reply[keys::pranking_dat])) {
        const int index = base::count(rows);
        const double points = number_in(entry.prank_val.text);
        const int plays = integer_in(entry.play_num.text);
        const bool shares_place = index > 0 && rows.back().prank_val <= points;
        // `live` is the percentage of plays that ended in an escape, 3 of 8 giving 37.5 before
        // `core::sg2`. Without plays it is 0, which also avoids the division by zero.
        rows.push_back({
            .no = shares_place ? rows.back().no : index + 1,
            .no2 = index,
            .usr_id = integer_in(entry.usr_id.text),
            .prank_val = points,
            .his_obj = server_client::parse_grade_counts(entry.his.text),
            .av = number_in(entry.av.text),
            .play_num = plays,
            .live = plays == 0 ? 0 : core::sg2(100 * number_in(entry.escapes.text) / plays),
        });
    }
}

// On a failed query `my` stays as it was, and `done` gets false. The callback holds `g` by
// reference, so `g` has to outlive the query.
void loadrankdata(GameRoot& g, saves::Done done) {
    ui::tracehis(g, "func_loadrankdata");
    g.platform.database.execute({"SELECT * FROM t_rankdata"}, [&g, done](const platform::SqlResult& result) {
        if (result.ok) h_loadrankdata(g, result.rows);
        done(result.ok);
    });
}

// The `date` column also carries the diary, after a ":".
RankingRow own_result_of(const base::SqlRow& stored) {
    const std::string date = stored["date"].text();
    const auto parts = base::split(date, ":");
    // A date with no ":" is kept whole and gets an empty diary.
    const bool has_diary = parts.size() == 2;
    return {
        .score = stored["score"].as_int(),
        .name = stored["name"].text(),
        .result = core::桁変換2(stored["result"].as_int(), end_code_digits),
        .day = stored["day"].as_int(),
        .club = stored["club"].as_int(),
        .title = stored["title"].as_int(),
        .ss = stored["ss"].as_int(),
        .js = stored["js"].as_int(),
        .cs = stored["cs"].as_int(),
        .date = has_diary ? parts[0] : date,
        .diary = has_diary ? parts[1] : "",
    };
}

// The counterpart of `own_result_of`: date and diary are joined with the ":" at which that
// function splits them.
base::SqlParameters own_result_values(const RankingRow& row) {
    return {{"@score", row.score},   {"@name", row.name},
            {"@result", row.result}, {"@day", row.day},
            {"@club", row.club},     {"@title", row.title},
            {"@ss", row.ss},         {"@js", row.js},
            {"@cs", row.cs},         {"@date", row.date + ":" + row.diary}};
}

// An older result keeps its place over an equal new one.
int enter_own_result(GameRoot& g, RankingRow row) {
    std::vector<RankingRow>& own = g.g_rankdata.my;
    // Finds the first row with a lower score, which is the right spot only while `my` is sorted
    // best first. With 300, 200, 200, 100 kept, a new 200 stops at the 100 and takes place 4. If
    // no row is lower, the place is one past the end: still a place in a short list, but 11 in a
    // full one, which is turned away.
    const auto beaten = base::find_if(own, [&](const RankingRow& kept) { return kept.score < row.score; });
    const int place = static_cast<int>(beaten - own.begin()) + 1;
    if (place > own_results_kept) return 0;
    own.insert(beaten, std::move(row));
    // Inserting into a full list makes eleven rows, and the lowest drops out.
    if (base::count(own) > own_results_kept) own.resize(own_results_kept);
    return place;
}

// The DELETE has to come first, and the statements belong in one transaction, or a failure half
// way would lose the stored results. The rows in memory are renumbered too, so that `no` agrees
// again with the place in the table after a run was entered or withdrawn.
std::vector<platform::Statement> own_results_statements(GameRoot& g) {
    std::vector<platform::Statement> statements{{"DELETE FROM t_rankdata"}};
    int position = 0;
    for (RankingRow& row : g.g_rankdata.my) {
        row.no = ++position;
        statements.push_back(insertion_of(row));
    }
    return statements;
}

void store_own_results(GameRoot& g) {
    saves::run_statements(g, own_results_statements(g), {});
}

}  // namespace results
