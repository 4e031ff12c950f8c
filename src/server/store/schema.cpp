#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>

#include "base/text.h"
#include "postgres/connection.h"
#include "server/store/store.h"

namespace server {
namespace {

constexpr const char* file_name = "/server.db";
constexpr int sqlite_version = 3;
constexpr int postgres_version = 5;

// `tally` counts the ranked results in bands of 1, 64 and 4096 points, so that finding a rank reads a
// few hundred rows at most, however many results there are. Its triggers keep it true.
constexpr const char* sqlite_schema = R"sql(
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT, device_hash BLOB NOT NULL UNIQUE,
    points INTEGER, scored_started INTEGER, safety_started INTEGER,
    best_score INTEGER, best_score_period INTEGER, fewest_days INTEGER, longest_stay INTEGER,
    escapes INTEGER, total_score INTEGER, hunts INTEGER, scored_finished INTEGER, safety_finished INTEGER,
    login_day INTEGER, login_streak INTEGER, mail_day INTEGER, mail_count INTEGER,
    reward_day INTEGER, reward_count INTEGER, last_ended_run INTEGER, newest_known_girl INTEGER,
    stickers TEXT, starting_items TEXT, collection TEXT);

CREATE TABLE runs(
    id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER NOT NULL, family_name TEXT, given_name TEXT,
    club INTEGER, safety_mode INTEGER, version INTEGER, start_date INTEGER,
    start_hp INTEGER, start_st INTEGER, start_ag INTEGER, start_de INTEGER, start_co INTEGER,
    state INTEGER, rewarded INTEGER);

CREATE TABLE results(
    run INTEGER PRIMARY KEY, user INTEGER NOT NULL, period INTEGER NOT NULL, date INTEGER,
    end_code TEXT, total INTEGER, survival INTEGER, heroine INTEGER, speed INTEGER,
    days INTEGER, title INTEGER, hp INTEGER, st INTEGER, ag INTEGER, de INTEGER, co INTEGER,
    favourite_weapon INTEGER, favourite_armour INTEGER, left_weapon INTEGER, left_armour INTEGER,
    diary TEXT, diagnostics TEXT);
CREATE INDEX results_by_total ON results(period, total DESC, run);
CREATE INDEX results_by_survival ON results(period, survival DESC, run);
CREATE INDEX results_by_heroine ON results(period, heroine DESC, run);
CREATE INDEX results_by_speed ON results(period, speed DESC, run);
CREATE INDEX results_by_user ON results(user, run, period, total, end_code);

CREATE TABLE tally(
    period INTEGER, shift INTEGER, band INTEGER, count INTEGER,
    PRIMARY KEY(period, shift, band)) WITHOUT ROWID;
CREATE TRIGGER count_result AFTER INSERT ON results BEGIN
    INSERT OR IGNORE INTO tally VALUES
        (new.period, 0, new.total, 0), (new.period, 6, new.total >> 6, 0), (new.period, 12, new.total >> 12, 0);
    UPDATE tally SET count = count + 1 WHERE period = new.period AND shift = 0 AND band = new.total;
    UPDATE tally SET count = count + 1 WHERE period = new.period AND shift = 6 AND band = new.total >> 6;
    UPDATE tally SET count = count + 1 WHERE period = new.period AND shift = 12 AND band = new.total >> 12;
END;
CREATE TRIGGER uncount_result AFTER DELETE ON results BEGIN
    UPDATE tally SET count = count - 1 WHERE period = old.period AND shift = 0 AND band = old.total;
    UPDATE tally SET count = count - 1 WHERE period = old.period AND shift = 6 AND band = old.total >> 6;
    UPDATE tally SET count = count - 1 WHERE period = old.period AND shift = 12 AND band = old.total >> 12;
END;

CREATE TABLE standings(
    period INTEGER, user INTEGER, points INTEGER, plays INTEGER, escapes INTEGER, average INTEGER,
    best_total INTEGER, best_run INTEGER, grades TEXT,
    PRIMARY KEY(period, user)) WITHOUT ROWID;
CREATE INDEX standings_by_points ON standings(period, points DESC, user);
CREATE INDEX standings_by_best ON standings(period, best_total DESC, best_run);

CREATE TABLE girls(
    number INTEGER PRIMARY KEY, run INTEGER NOT NULL UNIQUE, name TEXT,
    hp INTEGER, st INTEGER, ag INTEGER, weapon INTEGER, armour INTEGER);

CREATE TABLE mails(
    id INTEGER PRIMARY KEY, user INTEGER NOT NULL, time INTEGER, text TEXT,
    answer TEXT, points INTEGER, delivered INTEGER NOT NULL DEFAULT 0);
CREATE INDEX mails_by_user ON mails(user, delivered);

CREATE TABLE reports(id INTEGER PRIMARY KEY, user INTEGER NOT NULL, time INTEGER, text TEXT);

PRAGMA user_version = 1;
)sql";

// Version 2. The reports of each account's day are counted as its mails are, and `openings` holds the
// address and time of each account opened in the last hour, for the limit of each address.
constexpr const char* sqlite_limits = R"sql(
ALTER TABLE accounts ADD COLUMN report_day INTEGER;
ALTER TABLE accounts ADD COLUMN report_count INTEGER;
CREATE TABLE openings(address TEXT NOT NULL, time INTEGER NOT NULL);
CREATE INDEX openings_by_address ON openings(address, time);
CREATE INDEX openings_by_time ON openings(time);
PRAGMA user_version = 2;
)sql";

// The same in PostgreSQL's words. Its processes share the database, so the serial numbers are the
// server's, and the tally's triggers add to it in one statement that two transactions may run at once.
constexpr const char* postgres_schema = R"sql(
CREATE TABLE accounts(
    id INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, device_hash BYTEA NOT NULL UNIQUE,
    points INTEGER, scored_started INTEGER, safety_started INTEGER,
    best_score INTEGER, best_score_period INTEGER, fewest_days INTEGER, longest_stay INTEGER,
    escapes INTEGER, total_score BIGINT, hunts INTEGER, scored_finished INTEGER, safety_finished INTEGER,
    login_day INTEGER, login_streak INTEGER, mail_day INTEGER, mail_count INTEGER,
    reward_day INTEGER, reward_count INTEGER, last_ended_run INTEGER, newest_known_girl INTEGER,
    stickers TEXT, starting_items TEXT, collection TEXT);

CREATE TABLE runs(
    id INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, "user" INTEGER NOT NULL,
    family_name TEXT, given_name TEXT, club INTEGER, safety_mode INTEGER, version INTEGER, start_date INTEGER,
    start_hp INTEGER, start_st INTEGER, start_ag INTEGER, start_de INTEGER, start_co INTEGER,
    state INTEGER, rewarded INTEGER);

CREATE TABLE results(
    run INTEGER PRIMARY KEY, "user" INTEGER NOT NULL, period INTEGER NOT NULL, date INTEGER,
    end_code TEXT, total INTEGER, survival INTEGER, heroine INTEGER, speed INTEGER,
    days INTEGER, title INTEGER, hp INTEGER, st INTEGER, ag INTEGER, de INTEGER, co INTEGER,
    favourite_weapon INTEGER, favourite_armour INTEGER, left_weapon INTEGER, left_armour INTEGER,
    diary TEXT, diagnostics TEXT);
CREATE INDEX results_by_total ON results(period, total DESC, run);
CREATE INDEX results_by_survival ON results(period, survival DESC, run);
CREATE INDEX results_by_heroine ON results(period, heroine DESC, run);
CREATE INDEX results_by_speed ON results(period, speed DESC, run);
CREATE INDEX results_by_user ON results("user", run, period, total, end_code);

CREATE TABLE tally(
    period INTEGER, shift INTEGER, band INTEGER, count INTEGER,
    PRIMARY KEY(period, shift, band));
CREATE FUNCTION count_result() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        INSERT INTO tally VALUES
            (new.period, 0, new.total, 1), (new.period, 6, new.total >> 6, 1), (new.period, 12, new.total >> 12, 1)
        ON CONFLICT(period, shift, band) DO UPDATE SET count = tally.count + 1;
    ELSE
        UPDATE tally SET count = count - 1
        WHERE period = old.period AND ((shift = 0 AND band = old.total) OR (shift = 6 AND band = old.total >> 6)
                                       OR (shift = 12 AND band = old.total >> 12));
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER count_result AFTER INSERT OR DELETE ON results FOR EACH ROW EXECUTE FUNCTION count_result();

CREATE TABLE standings(
    period INTEGER, "user" INTEGER, points INTEGER, plays INTEGER, escapes INTEGER, average INTEGER,
    best_total INTEGER, best_run INTEGER, grades TEXT,
    PRIMARY KEY(period, "user"));
CREATE INDEX standings_by_points ON standings(period, points DESC, "user");
CREATE INDEX standings_by_best ON standings(period, best_total DESC, best_run);

CREATE TABLE girls(
    number INTEGER PRIMARY KEY, run INTEGER NOT NULL UNIQUE, name TEXT,
    hp INTEGER, st INTEGER, ag INTEGER, weapon INTEGER, armour INTEGER);

CREATE TABLE mails(
    id INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, "user" INTEGER NOT NULL, time BIGINT, text TEXT,
    answer TEXT, points INTEGER, delivered INTEGER NOT NULL DEFAULT 0);
CREATE INDEX mails_by_user ON mails("user", delivered);

CREATE TABLE reports(
    id INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, "user" INTEGER NOT NULL, time BIGINT, text TEXT);

CREATE TABLE schema_version(version INTEGER NOT NULL);
INSERT INTO schema_version VALUES(1);
)sql";

// Version 2. `changes` records each result that comes or goes, and each change of the girls (a row without
// a period), with the transaction that made it, so that every process can learn what the others changed
// and rebuild only the parts of its replies that a change can reach. A transaction's number is taken
// before it commits, so the one that commits first may have the higher number: a process reads again
// what transactions that were still under way at its last reading have written.
constexpr const char* postgres_changes = R"sql(
CREATE TABLE changes(
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, xact XID8 NOT NULL DEFAULT pg_current_xact_id(),
    period INTEGER, total INTEGER, survival INTEGER, heroine INTEGER, speed INTEGER);
CREATE INDEX changes_by_xact ON changes(xact);
CREATE OR REPLACE FUNCTION count_result() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        INSERT INTO tally VALUES
            (new.period, 0, new.total, 1), (new.period, 6, new.total >> 6, 1), (new.period, 12, new.total >> 12, 1)
        ON CONFLICT(period, shift, band) DO UPDATE SET count = tally.count + 1;
        INSERT INTO changes(period, total, survival, heroine, speed)
        VALUES(new.period, new.total, new.survival, new.heroine, new.speed);
    ELSE
        UPDATE tally SET count = count - 1
        WHERE period = old.period AND ((shift = 0 AND band = old.total) OR (shift = 6 AND band = old.total >> 6)
                                       OR (shift = 12 AND band = old.total >> 12));
        INSERT INTO changes(period, total, survival, heroine, speed)
        VALUES(old.period, old.total, old.survival, old.heroine, old.speed);
    END IF;
    RETURN NULL;
END $$;
CREATE FUNCTION note_girls() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO changes DEFAULT VALUES;
    RETURN NULL;
END $$;
CREATE TRIGGER note_girls AFTER INSERT OR UPDATE OR DELETE ON girls FOR EACH STATEMENT EXECUTE FUNCTION note_girls();
UPDATE schema_version SET version = 2;
)sql";

// Version 3. A player's rank (Store::rank_of) in a function, whose statement is planned once a connection.
// As a statement of its own, it was planned afresh for each player, which took longer than running it.
constexpr const char* postgres_rank = R"sql(
CREATE FUNCTION rank_in(of_period INTEGER, of_total INTEGER, of_run INTEGER) RETURNS INTEGER
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN 1
      + (SELECT coalesce(sum(count), 0) FROM tally WHERE period = of_period AND shift = 12 AND band > of_total >> 12)
      + (SELECT coalesce(sum(count), 0) FROM tally WHERE period = of_period AND shift = 6
                                          AND band > of_total >> 6 AND band <= ((of_total >> 6) | 63))
      + (SELECT coalesce(sum(count), 0) FROM tally WHERE period = of_period AND shift = 0
                                          AND band > of_total AND band <= (of_total | 63))
      + (SELECT count(*) FROM results WHERE period = of_period AND total = of_total AND run < of_run);
END $$;
UPDATE schema_version SET version = 3;
)sql";

// Version 4: as version 2 of SQLite.
constexpr const char* postgres_limits = R"sql(
ALTER TABLE accounts ADD COLUMN report_day INTEGER, ADD COLUMN report_count INTEGER;
CREATE TABLE openings(address TEXT NOT NULL, time BIGINT NOT NULL);
CREATE INDEX openings_by_address ON openings(address, time);
CREATE INDEX openings_by_time ON openings(time);
UPDATE schema_version SET version = 4;
)sql";

// Version 3 of SQLite's, 5 of PostgreSQL's. Each run remembers the girl at its altar, whom alone its heroine
// can have defeated. Runs from before know none.
constexpr const char* sqlite_story_girl = R"sql(
ALTER TABLE runs ADD COLUMN story_girl INTEGER;
PRAGMA user_version = 3;
)sql";
constexpr const char* postgres_story_girl = R"sql(
ALTER TABLE runs ADD COLUMN story_girl INTEGER;
UPDATE schema_version SET version = 5;
)sql";

// The steps that take an SQLite schema from each version to the next, the first from an empty database.
constexpr std::array<const char*, sqlite_version> sqlite_steps = {sqlite_schema, sqlite_limits,
                                                                  sqlite_story_girl};

// The steps that take a PostgreSQL schema from each version to the next, the first from an empty database.
constexpr std::array<const char*, postgres_version> postgres_steps = {
    postgres_schema, postgres_changes, postgres_rank, postgres_limits, postgres_story_girl};

// Held while a process looks at the schema, so that of several starting together one brings it up to date.
constexpr std::int64_t schema_lock = 0x5368696f6b617a65;

const std::vector<std::string_view> copied_tables = {"accounts", "runs",  "results", "standings",
                                                     "girls",    "mails", "reports"};

// The key that orders each copied table, so that it can be read a page at a time.
std::string_view key_of(std::string_view table) {
    if (table == "results") return "run";
    if (table == "standings") return "period, user";
    if (table == "girls") return "number";
    return "id";
}

template <class Connection>
class DatabaseOf : public Database {
public:
    explicit DatabaseOf(const std::string& where) : connection_(where) {}
    DatabaseOf(const std::string& where, std::string_view key) : connection_(where, key) {}
    std::vector<base::SqlRow> run(std::string_view sql, const base::SqlParameters& parameters) override {
        return connection_.run(sql, parameters);
    }
    void run_script(const std::string& sql) override { connection_.run_script(sql); }
    std::vector<std::vector<base::SqlRow>> run_together(
        const std::vector<base::SqlStatement>& statements) override;
    void transaction(const std::function<void()>& work) override { connection_.transaction(work); }
    std::int64_t insert(std::string_view sql, const base::SqlParameters& parameters) override;

private:
    Connection connection_;
};

template <>
std::vector<std::vector<base::SqlRow>> DatabaseOf<sqlite::Connection>::run_together(
    const std::vector<base::SqlStatement>& statements) {
    std::vector<std::vector<base::SqlRow>> rows;
    for (const base::SqlStatement& statement : statements)
        rows.push_back(connection_.run(statement.sql, statement.parameters));
    return rows;
}

template <>
std::vector<std::vector<base::SqlRow>> DatabaseOf<postgres::Connection>::run_together(
    const std::vector<base::SqlStatement>& statements) {
    return connection_.run_together(statements);
}

template <>
std::int64_t DatabaseOf<sqlite::Connection>::insert(std::string_view sql,
                                                    const base::SqlParameters& parameters) {
    connection_.run(sql, parameters);
    return connection_.last_insert_id();
}

template <>
std::int64_t DatabaseOf<postgres::Connection>::insert(std::string_view sql,
                                                      const base::SqlParameters& parameters) {
    return connection_.run(base::cat(sql, " RETURNING id"), parameters).front()["id"].integer();
}

std::runtime_error newer_schema(int version, int known) {
    return std::runtime_error(
        fmt::format("the database's schema is version {}, newer than this server's {}: run a newer server",
                    version, known));
}

std::string identifier(std::string_view name) {
    return base::cat("\"", name, "\"");
}

}  // namespace

Store::Store(const std::string& data_dir, const std::string& postgres, std::string_view key)
    : Store(data_dir, postgres, key, postgres_version) {}

Store::Store(const std::string& data_dir, const std::string& postgres, std::string_view key,
             int up_to_version)
    : is_shared_(!postgres.empty()) {
    if (is_shared_) {
        db_ = std::make_unique<DatabaseOf<postgres::Connection>>(postgres);
        join_ = "JOIN";
        lock_ = " FOR UPDATE";
        // A lock of the session, not of a transaction: the one that waited must see what the other created.
        db_->run("SELECT pg_advisory_lock(@key)", {{"@key", schema_lock}});
        try {
            bring_schema_up_to(up_to_version);
        } catch (...) {
            db_->run("SELECT pg_advisory_unlock(@key)", {{"@key", schema_lock}});
            throw;
        }
        db_->run("SELECT pg_advisory_unlock(@key)", {{"@key", schema_lock}});
        return;
    }
    db_ = std::make_unique<DatabaseOf<sqlite::Connection>>(file_in(data_dir), key);
    join_ = "CROSS JOIN";
#ifdef __EMSCRIPTEN__
    // In a page the commit is the storage's transaction that follows the request (web/server/), so the
    // journal is needed only to roll back, and there is no log for another thread to copy.
    db_->run_script("PRAGMA journal_mode = MEMORY");
#else
    // A reply is a promise, so every commit reaches the disk first.
    db_->run_script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA cache_size = -65536");
#endif
    bring_schema_up_to(sqlite_version);
}

void Store::bring_schema_up_to(int wanted) {
    db_->transaction([&] {
        int version = 0;
        if (!is_shared_) {
            version = db_->run("PRAGMA user_version").front()["user_version"].as_int();
        } else if (!db_->run("SELECT to_regclass('schema_version') AS name").front()["name"].is_null()) {
            version = db_->run("SELECT version FROM schema_version").front()["version"].as_int();
        }
        const int known = is_shared_ ? postgres_version : sqlite_version;
        if (version > known) throw newer_schema(version, known);
        const std::span<const char* const> steps = is_shared_ ? std::span<const char* const>(postgres_steps)
                                                              : std::span<const char* const>(sqlite_steps);
        for (; version < wanted; ++version) db_->run_script(steps[static_cast<std::size_t>(version)]);
    });
}

bool Store::exists_in(const std::string& data_dir) {
    return std::filesystem::exists(file_in(data_dir));
}

std::string Store::file_in(const std::string& data_dir) {
    return data_dir + file_name;
}

void Store::leave_checkpoints_to_another() {
    db_->run_script("PRAGMA wal_autocheckpoint = 0");
}

const std::vector<std::string_view>& Store::tables() {
    return copied_tables;
}

bool Store::is_empty() {
    for (const std::string_view table : tables()) {
        if (!db_->run(base::cat("SELECT 1 FROM ", table, " LIMIT 1")).empty()) return false;
    }
    return true;
}

std::vector<base::SqlRow> Store::rows_of(std::string_view table) {
    return db_->run(base::cat("SELECT * FROM ", table));
}

int Store::count_of(std::string_view table) {
    return db_->run(base::cat("SELECT count(*) AS count FROM ", table)).front()["count"].as_int();
}

std::vector<base::SqlRow> Store::rows_of(std::string_view table, const std::optional<base::SqlRow>& after,
                                         int limit) {
    // Quoted, since in PostgreSQL a bare `user` is the name of the session's user, not the column.
    std::vector<std::string> columns;
    std::vector<std::string> values;
    base::SqlParameters parameters;
    for (const std::string& column : base::split(key_of(table), ", ")) {
        columns.push_back(identifier(column));
        values.push_back("@" + column);
        if (after) parameters.emplace_back("@" + column, (*after)[column]);
    }
    const std::string where =
        after ? base::cat(" WHERE (", base::join(columns, ", "), ") > (", base::join(values, ", "), ")") : "";
    parameters.emplace_back("@limit", limit);
    return db_->run(
        base::cat("SELECT * FROM ", table, where, " ORDER BY ", base::join(columns, ", "), " LIMIT @limit"),
        parameters);
}

void Store::begin_copy() {
    if (!is_shared_) return;
    indexes_put_off_.clear();  // when the transaction is tried again
    for (const base::SqlRow& row : db_->run(R"sql(
        SELECT indexname, indexdef FROM pg_indexes
        WHERE schemaname = current_schema() AND tablename = 'results' AND indexname <> 'results_pkey')sql")) {
        indexes_put_off_.push_back(row["indexdef"].text());
        db_->run_script(base::cat("DROP INDEX ", identifier(row["indexname"].text())));
    }
    db_->run_script("ALTER TABLE results DISABLE TRIGGER count_result");
}

void Store::end_copy() {
    if (!is_shared_) return;
    for (const std::string& index : indexes_put_off_) db_->run_script(index);
    indexes_put_off_.clear();
    db_->run_script(R"sql(
        INSERT INTO tally
        SELECT period, 0, total, count(*) FROM results GROUP BY period, total
        UNION ALL SELECT period, 6, total >> 6, count(*) FROM results GROUP BY period, total >> 6
        UNION ALL SELECT period, 12, total >> 12, count(*) FROM results GROUP BY period, total >> 12
        ON CONFLICT(period, shift, band) DO UPDATE SET count = tally.count + excluded.count;
        ALTER TABLE results ENABLE TRIGGER count_result;
        ANALYZE)sql");
}

// The tally follows the results by its triggers, and the serial numbers go on after the highest copied.
void Store::add_rows(std::string_view table, const std::vector<base::SqlRow>& rows) {
    if (rows.empty()) return;
    std::vector<std::string> columns;
    for (const auto& [name, value] : rows.front().columns) columns.push_back(identifier(name));
    // Many rows a statement, as many as keep well inside the parameters that one may have.
    const std::size_t per_statement = std::max<std::size_t>(1, 4000 / columns.size());
    for (std::size_t first = 0; first < rows.size(); first += per_statement) {
        const std::size_t end = std::min(rows.size(), first + per_statement);
        std::vector<std::string> tuples;
        base::SqlParameters parameters;
        for (std::size_t i = first; i < end; ++i) {
            std::vector<std::string> values;
            for (const auto& [name, value] : rows[i].columns) {
                values.push_back(base::cat("@p", parameters.size()));
                parameters.emplace_back(values.back(), value);
            }
            tuples.push_back(base::cat("(", base::join(values, ", "), ")"));
        }
        db_->run(base::cat("INSERT INTO ", table, "(", base::join(columns, ", "), ") VALUES",
                           base::join(tuples, ", ")),
                 parameters);
    }
    if (!is_shared_ || (table != "accounts" && table != "runs" && table != "mails" && table != "reports"))
        return;
    db_->run(base::cat("SELECT setval(pg_get_serial_sequence('", table, "', 'id'), max(id)) FROM ", table));
}

}  // namespace server
