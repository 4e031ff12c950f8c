#include <fmt/core.h>

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "server/store/dialect.h"

namespace server {
namespace {

// The schema's history, a step each change. Each dialect says which version of its schema each step
// gives (Dialect::versions). What a step brought to the tables is listed below with it; what it brought to
// a dialect's own part is in that dialect's add_own_schema.
//   1. accounts, runs, results and their tally, standings, girls, mails and reports
//   2. on PostgreSQL, the changes that other processes read
//   3. on PostgreSQL, the rank in a function, planned once a connection
//   4. the reports of each account's day are counted as its mails are, and `openings` holds the address
//      and time of each account opened in the last hour, for the limit of each address
//   5. each run remembers the girl at its altar, whom alone its heroine can have defeated; runs from before
//      know none
//   6. the bytes of diagnostic history that each account's results of a day have had kept, and the day on
//      which each girl was placed; girls from before have none
constexpr int limits = 4;
constexpr int story_girl = 5;
constexpr int histories = 6;

const std::vector<Table> tables = {
    {"accounts",
     {{"id", Kind::serial},
      {"device_hash", Kind::bytes, "NOT NULL UNIQUE"},
      {"points"},
      {"scored_started"},
      {"safety_started"},
      {"best_score"},
      {"best_score_period"},
      {"fewest_days"},
      {"longest_stay"},
      {"escapes"},
      {"total_score", Kind::big},
      {"hunts"},
      {"scored_finished"},
      {"safety_finished"},
      {"login_day"},
      {"login_streak"},
      {"mail_day"},
      {"mail_count"},
      {"reward_day"},
      {"reward_count"},
      {"last_ended_run"},
      {"newest_known_girl"},
      {"stickers", Kind::text},
      {"starting_items", Kind::text},
      {"collection", Kind::text},
      {"report_day", Kind::integer, {}, limits},
      {"report_count", Kind::integer, {}, limits},
      {"history_day", Kind::integer, {}, histories},
      {"history_bytes", Kind::integer, {}, histories}}},
    {"runs",
     {{"id", Kind::serial},
      {"user", Kind::integer, "NOT NULL"},
      {"family_name", Kind::text},
      {"given_name", Kind::text},
      {"club"},
      {"safety_mode"},
      {"version"},
      {"start_date"},
      {"start_hp"},
      {"start_st"},
      {"start_ag"},
      {"start_de"},
      {"start_co"},
      {"state"},
      {"rewarded"},
      {"story_girl", Kind::integer, {}, story_girl}}},
    {"results",
     {{"run", Kind::integer, "PRIMARY KEY"},
      {"user", Kind::integer, "NOT NULL"},
      {"period", Kind::integer, "NOT NULL"},
      {"date"},
      {"end_code", Kind::text},
      {"total"},
      {"survival"},
      {"heroine"},
      {"speed"},
      {"days"},
      {"title"},
      {"hp"},
      {"st"},
      {"ag"},
      {"de"},
      {"co"},
      {"favourite_weapon"},
      {"favourite_armour"},
      {"left_weapon"},
      {"left_armour"},
      {"diary", Kind::text},
      {"diagnostics", Kind::text}},
     {},
     {{"results_by_total", {"period", "total DESC", "run"}},
      {"results_by_survival", {"period", "survival DESC", "run"}},
      {"results_by_heroine", {"period", "heroine DESC", "run"}},
      {"results_by_speed", {"period", "speed DESC", "run"}},
      {"results_by_user", {"user", "run", "period", "total", "end_code"}}}},
    {"tally", {{"period"}, {"shift"}, {"band"}, {"count"}}, {"period", "shift", "band"}},
    {"standings",
     {{"period"},
      {"user"},
      {"points"},
      {"plays"},
      {"escapes"},
      {"average"},
      {"best_total"},
      {"best_run"},
      {"grades", Kind::text}},
     {"period", "user"},
     {{"standings_by_points", {"period", "points DESC", "user"}},
      {"standings_by_best", {"period", "best_total DESC", "best_run"}}}},
    {"girls",
     {{"number", Kind::integer, "PRIMARY KEY"},
      {"run", Kind::integer, "NOT NULL UNIQUE"},
      {"name", Kind::text},
      {"hp"},
      {"st"},
      {"ag"},
      {"weapon"},
      {"armour"},
      {"date", Kind::integer, {}, histories}}},
    {"mails",
     {{"id", Kind::row_id},
      {"user", Kind::integer, "NOT NULL"},
      {"time", Kind::big},
      {"text", Kind::text},
      {"answer", Kind::text},
      {"points"},
      {"delivered", Kind::integer, "NOT NULL DEFAULT 0"}},
     {},
     {{"mails_by_user", {"user", "delivered"}}}},
    {"reports",
     {{"id", Kind::row_id}, {"user", Kind::integer, "NOT NULL"}, {"time", Kind::big}, {"text", Kind::text}}},
    {"openings",
     {{"address", Kind::text, "NOT NULL", limits}, {"time", Kind::big, "NOT NULL", limits}},
     {},
     {{"openings_by_address", {"address", "time"}, limits}, {"openings_by_time", {"time"}, limits}},
     limits},
};

// The tables that a copy of the database takes; the tally follows the results, and the openings are
// only of the last hour.
const std::vector<std::string_view> copied_tables = {"accounts", "runs",  "results", "standings",
                                                     "girls",    "mails", "reports"};

// The key that orders each copied table, so that it can be read a page at a time.
std::string_view key_of(std::string_view table) {
    if (table == "results") return "run";
    if (table == "standings") return "period, user";
    if (table == "girls") return "number";
    return "id";
}

std::string column_of(const Dialect& dialect, const Column& column) {
    std::string sql = base::cat(dialect.identifier(column.name), " ", dialect.column_type(column));
    if (!column.constraints.empty()) sql += base::cat(" ", column.constraints);
    return sql;
}

std::string names_of(const Dialect& dialect, const std::vector<std::string_view>& names) {
    std::vector<std::string> quoted;
    for (const std::string_view name : names) {
        const std::size_t blank = name.find(' ');
        quoted.push_back(blank == std::string_view::npos
                             ? dialect.identifier(name)
                             : base::cat(dialect.identifier(name.substr(0, blank)), name.substr(blank)));
    }
    return base::join(quoted, ", ");
}

// What a schema that the steps up to `step` made lacks of the tables, as statements.
std::string tables_after(const Dialect& dialect, int step) {
    std::string sql;
    for (const Table& table : tables) {
        if (table.since > step) {
            std::vector<std::string> columns;
            for (const Column& column : table.columns) columns.push_back(column_of(dialect, column));
            if (!table.primary_key.empty())
                columns.push_back(base::cat("PRIMARY KEY(", names_of(dialect, table.primary_key), ")"));
            sql += base::cat("CREATE TABLE ", table.name, "(", base::join(columns, ", "), ")",
                             dialect.table_options(table), ";\n");
        } else {
            for (const Column& column : table.columns) {
                if (column.since > step)
                    sql += base::cat("ALTER TABLE ", table.name, " ADD COLUMN ", column_of(dialect, column),
                                     ";\n");
            }
        }
        for (const Index& index : table.indexes) {
            if (std::max(index.since, table.since) > step)
                sql += base::cat("CREATE INDEX ", index.name, " ON ", table.name, "(",
                                 names_of(dialect, index.columns), ");\n");
        }
    }
    return sql;
}

std::runtime_error newer_schema(int version, int known) {
    return std::runtime_error(
        fmt::format("the database's schema is version {}, newer than this server's {}: run a newer server",
                    version, known));
}

}  // namespace

const std::vector<Table>& schema_tables() {
    return tables;
}

Store::Store(std::unique_ptr<Dialect> dialect) : db_(std::move(dialect)) {
    bring_schema_up_to_date();
}

Store::Store(Store&&) noexcept = default;
Store::~Store() = default;

// The last step that gave the stored version, then those after it.
void Store::bring_schema_up_to_date() {
    db_->alone([&] {
        db_->transaction([&] {
            const std::span<const int> versions = db_->versions();
            const int version = db_->stored_version();
            if (version > versions.back()) throw newer_schema(version, versions.back());
            int step = 0;
            while (step < base::count(versions) && versions[step] <= version) ++step;
            if (step == base::count(versions)) return;
            db_->run_script(tables_after(*db_, step));
            db_->add_own_schema(step);
            db_->store_version(versions.back(), step == 0);
        });
    });
}

std::vector<std::string_view> Store::tables() {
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
        columns.push_back(base::cat("\"", column, "\""));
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
    db_->begin_copy();
}

void Store::end_copy() {
    db_->end_copy();
}

// The tally follows the results by its triggers, and the serial numbers go on after the highest copied.
void Store::add_rows(std::string_view table, const std::vector<base::SqlRow>& rows) {
    if (rows.empty()) return;
    std::vector<std::string> columns;
    for (const auto& [name, value] : rows.front().columns) columns.push_back(base::cat("\"", name, "\""));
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
    db_->added_rows(table);
}

ChangeFeed* Store::changes() {
    return db_->changes();
}

}  // namespace server
