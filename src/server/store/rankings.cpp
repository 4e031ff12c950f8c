#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "server/grades.h"
#include "server/store/rows.h"
#include "server/store/tally.h"

namespace server {
namespace {

constexpr std::array<std::string_view, 4> board_columns = {"total", "survival", "heroine", "speed"};

BoardRow board_row_from(const base::SqlRow& row) {
    return {
        .run = row["run"].as_int(),
        .score = row["score"].as_int(),
        .name = full_name_from(row),
        .end_code = row["end_code"].text(),
        .days = row["days"].as_int(),
        .club = row["club"].as_int(),
        .title = row["title"].as_int(),
        .scores = scores_from(row),
        .date = row["date"].as_int(),
        .diary = row["diary"].text(),
    };
}

Finish finish_from(const base::SqlRow& row) {
    return {row["run"].as_int(), row["period"].as_int(), row["total"].as_int(),
            Result{.end_code = row["end_code"].text()}.escaped()};
}

Standing standing_from(const base::SqlRow& row) {
    return {
        .user = row["user"].as_int(),
        .period = row["period"].as_int(),
        .points = row["points"].as_int(),
        .plays = row["plays"].as_int(),
        .escapes = row["escapes"].as_int(),
        .average = row["average"].as_int(),
        .best_total = row["best_total"].as_int(),
        .best_run = row["best_run"].as_int(),
        .grades = row["grades"].text(),
    };
}

}  // namespace

std::vector<BoardRow> Store::board(Board board, int period, int limit) {
    const std::string_view column = board_columns.at(base::code(board));
    // Only an escape has a clear speed.
    const std::string_view condition = board == Board::speed ? "AND speed > 0" : "";
    const std::string sql = base::cat("SELECT ", column, R"sql( AS score, run, family_name, given_name,
               end_code, days, club, title, total, survival, heroine, speed, date, diary
        FROM results )sql",
                                      db_->cross_join(), R"sql( runs ON runs.id = results.run
        WHERE period = @period )sql",
                                      condition, " ORDER BY score DESC, run LIMIT @limit");
    return all_of(db_->run(sql, {{"@period", period}, {"@limit", limit}}), board_row_from);
}

std::vector<LiveEntry> Store::entries_at(int period, const std::vector<int>& places) {
    if (places.empty()) return {};
    // The leading places in one go, from the index alone. One statement that numbered the places as it
    // read them made the start of a run several times slower on PostgreSQL.
    int leading = 0;
    while (leading < base::count(places) && places[leading] == leading + 1) ++leading;
    std::vector<LiveEntry> entries = all_of(
        db_->run(
            "SELECT run, total FROM results WHERE period = @period ORDER BY total DESC, run LIMIT @limit",
            {{"@period", period}, {"@limit", leading}}),
        live_entry_from);
    if (base::count(entries) < leading || entries.empty()) return entries;
    const std::vector<int> further(places.begin() + leading, places.end());
    base::append(entries, db_->entries_behind(period, entries.back(), places[leading - 1], further));
    return entries;
}

std::map<int, std::string> Store::names_of(const std::vector<int>& runs) {
    std::map<int, std::string> names;
    if (runs.empty()) return names;
    for (const base::SqlRow& row : db_->names_of(runs)) names[row["id"].as_int()] = full_name_from(row);
    return names;
}

int Store::rank_of(const Finish& finish) {
    return db_->rank_of(finish);
}

int Store::ranked_count(int period) {
    const auto rows = db_->run(
        base::cat("SELECT sum(count) AS count FROM tally WHERE period = @period AND shift = ", tally::widest),
        {{"@period", period}});
    return rows.front()["count"].as_int();
}

std::vector<Finish> Store::finishes_of(int user) {
    return all_of(db_->run(R"sql(
        SELECT run, period, total, end_code FROM results WHERE "user" = @user AND period <> @unranked
        ORDER BY run)sql",
                           {{"@user", user}, {"@unranked", unranked}}),
                  finish_from);
}

OwnFinishes own_finishes_from(const std::vector<base::SqlRow>& rows) {
    OwnFinishes own;
    for (const base::SqlRow& row : rows) {
        own.finishes.push_back(finish_from(row));
        if (!row["rank"].is_null()) own.rank_of_best[own.finishes.back().period] = row["rank"].as_int();
    }
    return own;
}

OwnFinishes Store::own_finishes_of(int user) {
    if (const std::optional<std::string> sql = db_->own_finishes_query("@user"))
        return own_finishes_from(db_->run(*sql, {{"@user", user}, {"@unranked", unranked}}));
    OwnFinishes own;
    own.finishes = finishes_of(user);
    for (const Finish& best : best_of_each_period(own.finishes))
        own.rank_of_best[best.period] = rank_of(best);
    return own;
}

void Store::save(const Standing& standing) {
    db_->run("DELETE FROM standings WHERE period = @period AND \"user\" = @user",
             {{"@period", standing.period}, {"@user", standing.user}});
    if (standing.plays == 0) return;
    db_->run(R"sql(
        INSERT INTO standings
        VALUES(@period, @user, @points, @plays, @escapes, @average, @best_total, @best_run, @grades))sql",
             {{"@period", standing.period},
              {"@user", standing.user},
              {"@points", standing.points},
              {"@plays", standing.plays},
              {"@escapes", standing.escapes},
              {"@average", standing.average},
              {"@best_total", standing.best_total},
              {"@best_run", standing.best_run},
              {"@grades", standing.grades}});
}

std::vector<Standing> Store::good_players(int period, int limit) {
    return all_of(
        db_->run("SELECT * FROM standings WHERE period = @period ORDER BY points DESC, \"user\" LIMIT @limit",
                 {{"@period", period}, {"@limit", limit}}),
        standing_from);
}

}  // namespace server
