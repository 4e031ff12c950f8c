#include <limits>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "server/grades.h"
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
    return {row["run"].as_int(), row["total"].as_int()};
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
    base::append(entries, is_shared_ ? entries_by_tally(period, further)
                                     : entries_behind(period, entries.back(), places[leading - 1], further));
    return entries;
}

// Each further place from the one before, a statement each: in one process, that costs little.
std::vector<LiveEntry> Store::entries_behind(int period, LiveEntry last, int place,
                                             const std::vector<int>& places) {
    std::vector<LiveEntry> entries;
    for (const int next_place : places) {
        const std::optional<LiveEntry> next = first_of(db_->run(R"sql(
            SELECT run, total FROM results
            WHERE period = @period AND total <= @total AND (total < @total OR run >= @run)
            ORDER BY total DESC, run LIMIT 1 OFFSET @places)sql",
                                                                {{"@period", period},
                                                                 {"@total", last.total},
                                                                 {"@run", last.run},
                                                                 {"@places", next_place - place}}),
                                                       live_entry_from);
        if (!next) break;
        entries.push_back(last = *next);
        place = next_place;
    }
    return entries;
}

// The tally's bands tell how many results are ahead of each band, so that each place is found among the
// results of one band of 64 points, in three statements for all of them rather than one a place: the
// bands of 4096 points, then those of 64 points in the stretch of them that holds the places, then the
// results.
std::vector<LiveEntry> Store::entries_by_tally(int period, const std::vector<int>& places) {
    struct Band {
        std::int64_t band = 0;
        int count = 0;
    };
    const auto bands_of = [&](int shift, std::int64_t from, std::int64_t to) {
        std::vector<Band> bands;
        for (const base::SqlRow& row :
             db_->run(R"sql(
            SELECT band, count FROM tally
            WHERE period = @period AND shift = @shift AND band >= @from AND band <= @to AND count > 0
            ORDER BY band DESC)sql",
                      {{"@period", period}, {"@shift", shift}, {"@from", from}, {"@to", to}})) {
            bands.push_back({row["band"].integer(), row["count"].as_int()});
        }
        return bands;
    };
    // The band that holds each place, and how many results are ahead of that band.
    const auto locate = [](const std::vector<Band>& bands, int ahead,
                           int place) -> std::optional<std::pair<Band, int>> {
        for (const Band& band : bands) {
            if (ahead + band.count >= place) return std::pair{band, ahead};
            ahead += band.count;
        }
        return std::nullopt;
    };
    const std::vector<Band> wide =
        bands_of(12, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    const auto first = locate(wide, 0, places.front());
    if (!first) return {};
    const auto last = locate(wide, 0, places.back());
    const std::int64_t lowest = last ? last->first.band : wide.back().band;
    const std::vector<Band> narrow = bands_of(6, lowest * 64, first->first.band * 64 + 63);

    std::vector<std::string> floors;  // of the band of 64 points that holds each place
    std::vector<std::string> ahead;   // in that band
    for (const int place : places) {
        const auto found = locate(narrow, first->second, place);
        if (!found) break;
        floors.push_back(std::to_string(found->first.band * 64));
        ahead.push_back(std::to_string(place - found->second - 1));
    }
    if (floors.empty()) return {};
    // A result that comes or goes between the statements may move a place out of its band.
    return all_of(db_->run(R"sql(
        SELECT picked.run, picked.total
        FROM unnest(@floors::int[], @ahead::int[]) WITH ORDINALITY AS wanted(floor, ahead, i)
        CROSS JOIN LATERAL (
            SELECT run, total FROM results
            WHERE period = @period AND total >= wanted.floor AND total < wanted.floor + 64
            ORDER BY total DESC, run LIMIT 1 OFFSET wanted.ahead) AS picked
        ORDER BY wanted.i)sql",
                           {{"@floors", base::cat("{", base::join(floors, ","), "}")},
                            {"@ahead", base::cat("{", base::join(ahead, ","), "}")},
                            {"@period", period}}),
                  live_entry_from);
}

std::map<int, std::string> Store::names_of(const std::vector<int>& runs) {
    std::map<int, std::string> names;
    if (runs.empty()) return names;
    if (is_shared_) {
        std::vector<std::string> ids;
        for (const int run : runs) ids.push_back(std::to_string(run));
        for (const base::SqlRow& row :
             db_->run("SELECT id, family_name, given_name FROM runs WHERE id = ANY(@ids::int[])",
                      {{"@ids", base::cat("{", base::join(ids, ","), "}")}})) {
            names[row["id"].as_int()] = full_name_from(row);
        }
        return names;
    }
    for (const int run : runs) {
        for (const base::SqlRow& row :
             db_->run("SELECT id, family_name, given_name FROM runs WHERE id = @id", {{"@id", run}})) {
            names[run] = full_name_from(row);
        }
    }
    return names;
}

int Store::rank_of(const Finish& finish) {
    const base::SqlParameters parameters = {
        {"@period", finish.period}, {"@total", finish.total}, {"@run", finish.run}};
    // The same statement, in a function of the schema.
    if (is_shared_)
        return db_->run("SELECT rank_in(@period, @total, @run) AS rank", parameters).front()["rank"].as_int();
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
                               parameters);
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

std::string own_finishes_query(std::string_view user) {
    // The best of a period as best_of_each_period() takes it: the highest total, and of equal ones the first.
    return base::cat(R"sql(
        SELECT run, period, total, end_code, CASE WHEN is_best THEN rank_in(period, total, run) END AS rank
        FROM (SELECT run, period, total, end_code,
                     row_number() OVER (PARTITION BY period ORDER BY total DESC, run) = 1 AS is_best
              FROM results WHERE "user" = )sql",
                     user, R"sql( AND period <> @unranked) AS own
        ORDER BY run)sql");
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
    if (is_shared_)
        return own_finishes_from(
            db_->run(own_finishes_query("@user"), {{"@user", user}, {"@unranked", unranked}}));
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
