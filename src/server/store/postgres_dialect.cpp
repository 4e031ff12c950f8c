#include <array>
#include <limits>

#include "base/text.h"
#include "postgres/connection.h"
#include "server/store/postgres_store.h"
#include "server/store/rows.h"
#include "server/store/sqlite_store.h"
#include "server/store/tally.h"

namespace server {
namespace {

constexpr std::array<int, 6> postgres_versions = {1, 2, 3, 4, 5, 6};
constexpr int changes_step = 2;

// Held while a process looks at the schema, so that of several starting together one brings it up to date.
constexpr std::int64_t schema_lock = 0x5368696f6b617a65;

std::string result_changed(std::string_view row) {
    return base::cat("INSERT INTO changes(period, total, survival, heroine, speed)\n        VALUES(", row,
                     ".period, ", row, ".total, ", row, ".survival, ", row, ".heroine, ", row, ".speed);");
}

// The tally's triggers add to it in one statement that two transactions may run at once. Each result that
// comes or goes, and each change of the girls, is recorded in `changes` (ChangeFeed).
std::string counting() {
    std::vector<std::string> bands;
    std::vector<std::string> uncounted;
    for (const int shift : tally::shifts) {
        bands.push_back(base::cat("(new.period, ", shift, ", ", tally::band_of("new.total", shift), ", 1)"));
        uncounted.push_back(
            base::cat("(shift = ", shift, " AND band = ", tally::band_of("old.total", shift), ")"));
    }
    return base::cat(R"sql(
CREATE OR REPLACE FUNCTION count_result() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        INSERT INTO tally VALUES
            )sql",
                     base::join(bands, ", "), R"sql(
        ON CONFLICT(period, shift, band) DO UPDATE SET count = tally.count + 1;
        )sql",
                     result_changed("new"), R"sql(
    ELSE
        UPDATE tally SET count = count - 1
        WHERE period = old.period AND ()sql",
                     base::join(uncounted, " OR "), R"sql();
        )sql",
                     result_changed("old"), R"sql(
    END IF;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS count_result ON results;
CREATE TRIGGER count_result AFTER INSERT OR DELETE ON results FOR EACH ROW EXECUTE FUNCTION count_result();
CREATE OR REPLACE FUNCTION note_girls() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO changes DEFAULT VALUES;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS note_girls ON girls;
CREATE TRIGGER note_girls AFTER INSERT OR UPDATE OR DELETE ON girls FOR EACH STATEMENT EXECUTE FUNCTION note_girls();
)sql");
}

// A player's rank in a function, whose statement is planned once a connection. As a statement of its own,
// it was planned afresh for each player, which took longer than running it.
std::string rank_function() {
    return base::cat(R"sql(
CREATE OR REPLACE FUNCTION rank_in(of_period INTEGER, of_total INTEGER, of_run INTEGER) RETURNS INTEGER
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN )sql",
                     tally::rank("of_period", "of_total", "of_run"), R"sql(;
END $$;
)sql");
}

// A change's transaction number is taken before it commits, so the one that commits first may have the
// higher number: a process reads again what transactions that were still under way at its last reading
// have written.
class Feed final : public ChangeFeed {
public:
    explicit Feed(postgres::Connection& connection) : connection_(connection) {}

    Changes since(std::optional<std::int64_t> horizon) override {
        Changes changes;
        changes.horizon =
            connection_.run("SELECT pg_snapshot_xmin(pg_current_snapshot())::text::bigint AS horizon")
                .front()["horizon"]
                .integer();
        if (!horizon) return changes;
        // Read in a snapshot of their own, which may be later than the horizon's: then more is read again.
        for (const base::SqlRow& row : connection_.run(R"sql(
        SELECT id, xact::text::bigint AS xact, period, total, survival, heroine, speed
        FROM changes WHERE xact >= @horizon::text::xid8 ORDER BY id)sql",
                                                       {{"@horizon", *horizon}})) {
            Change change{.id = row["id"].integer(), .transaction = row["xact"].integer()};
            if (!row["period"].is_null()) {
                change.period = row["period"].as_int();
                change.scores = scores_from(row);
            }
            changes.list.push_back(change);
        }
        return changes;
    }

    void forget_before(std::int64_t horizon) override {
        connection_.run("DELETE FROM changes WHERE xact < @horizon::text::xid8", {{"@horizon", horizon}});
    }

private:
    postgres::Connection& connection_;
};

class PostgresDialect final : public Dialect {
public:
    explicit PostgresDialect(const std::string& parameters) : connection_(parameters), feed_(connection_) {}

    std::vector<base::SqlRow> run(std::string_view sql, const base::SqlParameters& parameters) override {
        return connection_.run(sql, parameters);
    }
    void run_script(const std::string& sql) override { connection_.run_script(sql); }
    std::vector<std::vector<base::SqlRow>> run_together(
        const std::vector<base::SqlStatement>& statements) override {
        return connection_.run_together(statements);
    }
    void transaction(const std::function<void()>& work) override { connection_.transaction(work); }
    std::int64_t insert(std::string_view sql, const base::SqlParameters& parameters) override {
        return connection_.run(base::cat(sql, " RETURNING id"), parameters).front()["id"].integer();
    }

    std::string_view cross_join() const override { return "JOIN"; }
    std::string_view for_update() const override { return " FOR UPDATE"; }
    bool has_other_writers() const override { return true; }
    void take_turns(std::int64_t key) override {
        connection_.run("SELECT pg_advisory_xact_lock(@key)", {{"@key", key}});
    }
    void take_turns(std::string_view key) override {
        connection_.run("SELECT pg_advisory_xact_lock(hashtext(@address))", {{"@address", key}});
    }

    // A lock of the session, not of a transaction: the one that waited must see what the other created.
    void alone(const std::function<void()>& work) override {
        connection_.run("SELECT pg_advisory_lock(@key)", {{"@key", schema_lock}});
        try {
            work();
        } catch (...) {
            connection_.run("SELECT pg_advisory_unlock(@key)", {{"@key", schema_lock}});
            throw;
        }
        connection_.run("SELECT pg_advisory_unlock(@key)", {{"@key", schema_lock}});
    }
    std::span<const int> versions() const override { return postgres_versions; }
    int stored_version() override {
        if (connection_.run("SELECT to_regclass('schema_version') AS name").front()["name"].is_null())
            return 0;
        return connection_.run("SELECT version FROM schema_version").front()["version"].as_int();
    }
    void store_version(int version, bool is_first) override {
        connection_.run_script(is_first ? base::cat("CREATE TABLE schema_version(version INTEGER NOT NULL);\n"
                                                    "INSERT INTO schema_version VALUES(",
                                                    version, ")")
                                        : base::cat("UPDATE schema_version SET version = ", version));
    }
    // The processes share the database, so the serial numbers are the server's.
    std::string column_type(const Column& column) const override {
        switch (column.kind) {
            case Kind::serial:
            case Kind::row_id:
                return "INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
            case Kind::integer:
                return "INTEGER";
            case Kind::big:
                return "BIGINT";
            case Kind::text:
                return "TEXT";
            case Kind::bytes:
                return "BYTEA";
        }
        return "";
    }
    // A bare `user` is the name of the session's user, not the column.
    std::string identifier(std::string_view name) const override {
        return name == "user" ? "\"user\"" : std::string(name);
    }
    std::string_view table_options(const Table&) const override { return ""; }
    void add_own_schema(int step) override {
        if (step < changes_step) {
            connection_.run_script(R"sql(
CREATE TABLE changes(
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, xact XID8 NOT NULL DEFAULT pg_current_xact_id(),
    period INTEGER, total INTEGER, survival INTEGER, heroine INTEGER, speed INTEGER);
CREATE INDEX changes_by_xact ON changes(xact);
)sql");
        }
        connection_.run_script(counting() + rank_function());
    }

    int rank_of(const Finish& finish) override {
        return connection_
            .run("SELECT rank_in(@period, @total, @run) AS rank",
                 {{"@period", finish.period}, {"@total", finish.total}, {"@run", finish.run}})
            .front()["rank"]
            .as_int();
    }

    std::vector<base::SqlRow> names_of(const std::vector<int>& runs) override {
        std::vector<std::string> ids;
        for (const int run : runs) ids.push_back(std::to_string(run));
        return connection_.run("SELECT id, family_name, given_name FROM runs WHERE id = ANY(@ids::int[])",
                               {{"@ids", base::cat("{", base::join(ids, ","), "}")}});
    }

    std::vector<LiveEntry> entries_behind(int period, LiveEntry, int,
                                          const std::vector<int>& places) override;

    std::optional<std::string> own_finishes_query(std::string_view user) const override {
        // The best of a period as best_of_each_period() takes it: the highest total, and of equal ones the
        // first.
        return base::cat(R"sql(
        SELECT run, period, total, end_code, CASE WHEN is_best THEN rank_in(period, total, run) END AS rank
        FROM (SELECT run, period, total, end_code,
                     row_number() OVER (PARTITION BY period ORDER BY total DESC, run) = 1 AS is_best
              FROM results WHERE "user" = )sql",
                         user, R"sql( AND period <> @unranked) AS own
        ORDER BY run)sql");
    }

    ChangeFeed* changes() override { return &feed_; }

    // The indexes of the results and the tally's trigger wait until the end, which builds them all at once,
    // several times faster than result by result.
    void begin_copy() override {
        indexes_put_off_.clear();  // when the transaction is tried again
        for (const base::SqlRow& row : connection_.run(R"sql(
        SELECT indexname, indexdef FROM pg_indexes
        WHERE schemaname = current_schema() AND tablename = 'results' AND indexname <> 'results_pkey')sql")) {
            indexes_put_off_.push_back(row["indexdef"].text());
            connection_.run_script(base::cat("DROP INDEX \"", row["indexname"].text(), "\""));
        }
        connection_.run_script("ALTER TABLE results DISABLE TRIGGER count_result");
    }

    void end_copy() override {
        for (const std::string& index : indexes_put_off_) connection_.run_script(index);
        indexes_put_off_.clear();
        connection_.run_script(base::cat("INSERT INTO tally\n", tally::counted_anew(), R"sql(
        ON CONFLICT(period, shift, band) DO UPDATE SET count = tally.count + excluded.count;
        ALTER TABLE results ENABLE TRIGGER count_result;
        ANALYZE)sql"));
    }

    void added_rows(std::string_view table) override {
        if (table != "accounts" && table != "runs" && table != "mails" && table != "reports") return;
        connection_.run(
            base::cat("SELECT setval(pg_get_serial_sequence('", table, "', 'id'), max(id)) FROM ", table));
    }

private:
    postgres::Connection connection_;
    Feed feed_;
    std::vector<std::string> indexes_put_off_;  // while copying
};

// The tally's bands tell how many results are ahead of each band, so that each place is found among the
// results of one narrow band, in three statements for all of them rather than one a place: the widest
// bands, then the next narrower in the stretch of them that holds the places, then the results.
std::vector<LiveEntry> PostgresDialect::entries_behind(int period, LiveEntry, int,
                                                       const std::vector<int>& places) {
    constexpr int wide = tally::widest;
    constexpr int narrow = tally::shifts[tally::shifts.size() - 2];
    constexpr int narrow_in_wide = 1 << (wide - narrow);
    constexpr int narrow_width = 1 << narrow;
    struct Band {
        std::int64_t band = 0;
        int count = 0;
    };
    const auto bands_of = [&](int shift, std::int64_t from, std::int64_t to) {
        std::vector<Band> bands;
        for (const base::SqlRow& row :
             connection_.run(R"sql(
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
    const std::vector<Band> widest =
        bands_of(wide, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    const auto first = locate(widest, 0, places.front());
    if (!first) return {};
    const auto last = locate(widest, 0, places.back());
    const std::int64_t lowest = last ? last->first.band : widest.back().band;
    const std::vector<Band> narrower =
        bands_of(narrow, lowest * narrow_in_wide, first->first.band * narrow_in_wide + narrow_in_wide - 1);

    std::vector<std::string> floors;  // of the narrow band that holds each place
    std::vector<std::string> ahead;   // in that band
    for (const int place : places) {
        const auto found = locate(narrower, first->second, place);
        if (!found) break;
        floors.push_back(std::to_string(found->first.band * narrow_width));
        ahead.push_back(std::to_string(place - found->second - 1));
    }
    if (floors.empty()) return {};
    // A result that comes or goes between the statements may move a place out of its band.
    std::vector<LiveEntry> entries;
    for (const base::SqlRow& row : connection_.run(base::cat(R"sql(
        SELECT picked.run, picked.total
        FROM unnest(@floors::int[], @ahead::int[]) WITH ORDINALITY AS wanted(floor, ahead, i)
        CROSS JOIN LATERAL (
            SELECT run, total FROM results
            WHERE period = @period AND total >= wanted.floor AND total < wanted.floor + )sql",
                                                             narrow_width, R"sql(
            ORDER BY total DESC, run LIMIT 1 OFFSET wanted.ahead) AS picked
        ORDER BY wanted.i)sql"),
                                                   {{"@floors", base::cat("{", base::join(floors, ","), "}")},
                                                    {"@ahead", base::cat("{", base::join(ahead, ","), "}")},
                                                    {"@period", period}})) {
        entries.push_back(live_entry_from(row));
    }
    return entries;
}

}  // namespace

std::unique_ptr<Dialect> postgres_database(const std::string& parameters) {
    return std::make_unique<PostgresDialect>(parameters);
}

// A machine of its own has both.
Store::Store(const std::string& data_dir, const std::string& postgres, std::string_view key)
    : Store(postgres.empty() ? sqlite_file(data_dir, key) : postgres_database(postgres)) {}

}  // namespace server
