#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "server/store/rows.h"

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

LiveEntry live_entry_from(const base::SqlRow& row) {
    return {row["run"].as_int(), row["total"].as_int(), full_name_from(row)};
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
                                      join_, R"sql( runs ON runs.id = results.run
        WHERE period = @period )sql",
                                      condition, " ORDER BY score DESC, run LIMIT @limit");
    return all_of(db_->run(sql, {{"@period", period}, {"@limit", limit}}), board_row_from);
}

std::vector<LiveEntry> Store::entries_at(int period, const std::vector<int>& places) {
    if (places.empty()) return {};
    if (is_shared_) {
        // One statement, which numbers the results as it reads them down the index.
        const std::string sql = R"sql(
        SELECT run, total, family_name, given_name
        FROM (SELECT run, total, row_number() OVER (ORDER BY total DESC, run) AS place FROM results
              WHERE period = @period ORDER BY total DESC, run LIMIT @last) AS ranked
        JOIN runs ON runs.id = ranked.run
        WHERE place = ANY(CAST(@places AS INTEGER[])) ORDER BY place)sql";
        const std::string list = base::cat("{", base::join(places, ","), "}");
        return all_of(db_->run(sql, {{"@period", period}, {"@last", places.back()}, {"@places", list}}),
                      live_entry_from);
    }
    // This SQLite numbers no rows: the leading places in one go, then each further one from the one before.
    int leading = 0;
    while (leading < base::count(places) && places[leading] == leading + 1) ++leading;
    const std::string leaders = base::cat("SELECT run, total, family_name, given_name FROM results ", join_,
                                          R"sql( runs ON runs.id = results.run
        WHERE period = @period ORDER BY total DESC, run LIMIT @limit)sql");
    std::vector<LiveEntry> entries =
        all_of(db_->run(leaders, {{"@period", period}, {"@limit", leading}}), live_entry_from);
    if (base::count(entries) < leading || entries.empty()) return entries;
    const std::string behind = base::cat(R"sql(
        SELECT run, total, family_name, given_name
        FROM (SELECT run, total FROM results
              WHERE period = @period AND total <= @total AND (total < @total OR run >= @run)
              ORDER BY total DESC, run LIMIT 1 OFFSET @places) AS behind )sql",
                                         join_, " runs ON runs.id = behind.run");
    for (int i = leading; i < base::count(places); ++i) {
        const LiveEntry& last = entries.back();
        const std::optional<LiveEntry> next =
            first_of(db_->run(behind, {{"@period", period},
                                       {"@total", last.total},
                                       {"@run", last.run},
                                       {"@places", places[i] - places[i - 1]}}),
                     live_entry_from);
        if (!next) break;
        entries.push_back(*next);
    }
    return entries;
}

int Store::rank_of(const Finish& finish) {
    // Higher scores: the wide bands above, then the narrower ones up to the edge of the band that
    // holds them. Then the equal scores that are ahead.
    const auto rows = db_->run(R"sql(
        SELECT 1
          + (SELECT coalesce(sum(count), 0) FROM tally WHERE period = @period AND shift = 12 AND band > @total >> 12)
          + (SELECT coalesce(sum(count), 0) FROM tally WHERE period = @period AND shift = 6
                                              AND band > @total >> 6 AND band <= ((@total >> 6) | 63))
          + (SELECT coalesce(sum(count), 0) FROM tally WHERE period = @period AND shift = 0
                                              AND band > @total AND band <= (@total | 63))
          + (SELECT count(*) FROM results WHERE period = @period AND total = @total AND run < @run)
          AS rank)sql",
                               {{"@period", finish.period}, {"@total", finish.total}, {"@run", finish.run}});
    return rows.front()["rank"].as_int();
}

int Store::ranked_count(int period) {
    const auto rows = db_->run("SELECT sum(count) AS count FROM tally WHERE period = @period AND shift = 12",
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
