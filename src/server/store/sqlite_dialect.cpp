#include <array>
#include <filesystem>

#include "base/list.h"
#include "base/text.h"
#include "server/store/rows.h"
#include "server/store/sqlite_store.h"
#include "server/store/tally.h"
#include "sqlite/connection.h"

namespace server {
namespace {

constexpr const char* file_name = "/server.db";

// SQLite's schema took only some of the steps.
constexpr std::array<int, 6> sqlite_versions = {1, 1, 1, 2, 3, 4};

class SqliteDialect final : public Dialect {
public:
    SqliteDialect(const std::string& data_dir, std::string_view key, Journal journal)
        : connection_(Store::file_in(data_dir), key) {
        if (journal == Journal::in_memory) {
            connection_.run_script("PRAGMA journal_mode = MEMORY");
            return;
        }
        connection_.run_script(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA cache_size = -65536");
        if (journal == Journal::log_by_another) connection_.run_script("PRAGMA wal_autocheckpoint = 0");
    }

    std::vector<base::SqlRow> run(std::string_view sql, const base::SqlParameters& parameters) override {
        return connection_.run(sql, parameters);
    }
    void run_script(const std::string& sql) override { connection_.run_script(sql); }
    std::vector<std::vector<base::SqlRow>> run_together(
        const std::vector<base::SqlStatement>& statements) override {
        std::vector<std::vector<base::SqlRow>> rows;
        for (const base::SqlStatement& statement : statements)
            rows.push_back(connection_.run(statement.sql, statement.parameters));
        return rows;
    }
    void transaction(const std::function<void()>& work) override { connection_.transaction(work); }
    std::int64_t insert(std::string_view sql, const base::SqlParameters& parameters) override {
        connection_.run(sql, parameters);
        return connection_.last_insert_id();
    }

    std::string_view cross_join() const override { return "CROSS JOIN"; }
    std::string_view for_update() const override { return ""; }
    bool has_other_writers() const override { return false; }
    void take_turns(std::int64_t) override {}
    void take_turns(std::string_view) override {}

    std::span<const int> versions() const override { return sqlite_versions; }
    int stored_version() override {
        return connection_.run("PRAGMA user_version").front()["user_version"].as_int();
    }
    void store_version(int version, bool) override {
        connection_.run_script(base::cat("PRAGMA user_version = ", version));
    }
    std::string column_type(const Column& column) const override {
        switch (column.kind) {
            case Kind::serial:
                return "INTEGER PRIMARY KEY AUTOINCREMENT";
            case Kind::row_id:
                return "INTEGER PRIMARY KEY";
            case Kind::integer:
            case Kind::big:
                return "INTEGER";
            case Kind::text:
                return "TEXT";
            case Kind::bytes:
                return "BLOB";
        }
        return "";
    }
    std::string identifier(std::string_view name) const override { return std::string(name); }
    // A table keyed by several columns is kept in the order of its key alone.
    std::string_view table_options(const Table& table) const override {
        return table.primary_key.empty() ? "" : " WITHOUT ROWID";
    }
    void add_own_schema(int) override {
        // The bands of a result's total are made with no results in them, then counted.
        std::vector<std::string> bands;
        std::string counted;
        std::string uncounted;
        for (const int shift : tally::shifts) {
            bands.push_back(
                base::cat("(new.period, ", shift, ", ", tally::band_of("new.total", shift), ", 0)"));
            counted += base::cat(
                "    UPDATE tally SET count = count + 1 WHERE period = new.period AND shift = ", shift,
                " AND band = ", tally::band_of("new.total", shift), ";\n");
            uncounted += base::cat(
                "    UPDATE tally SET count = count - 1 WHERE period = old.period AND shift = ", shift,
                " AND band = ", tally::band_of("old.total", shift), ";\n");
        }
        connection_.run_script(base::cat(R"sql(
DROP TRIGGER IF EXISTS count_result;
DROP TRIGGER IF EXISTS uncount_result;
CREATE TRIGGER count_result AFTER INSERT ON results BEGIN
    INSERT OR IGNORE INTO tally VALUES )sql",
                                         base::join(bands, ", "), ";\n", counted, R"sql(END;
CREATE TRIGGER uncount_result AFTER DELETE ON results BEGIN
)sql",
                                         uncounted, "END;\n"));
    }

    int rank_of(const Finish& finish) override {
        return connection_
            .run(base::cat("SELECT ", tally::rank("@period", "@total", "@run"), " AS rank"),
                 {{"@period", finish.period}, {"@total", finish.total}, {"@run", finish.run}})
            .front()["rank"]
            .as_int();
    }

    std::vector<base::SqlRow> names_of(const std::vector<int>& runs) override {
        std::vector<base::SqlRow> rows;
        for (const int run : runs) {
            base::append(rows, connection_.run("SELECT id, family_name, given_name FROM runs WHERE id = @id",
                                               {{"@id", run}}));
        }
        return rows;
    }

    // Each further place from the one before, a statement each: in one process, that costs little.
    std::vector<LiveEntry> entries_behind(int period, LiveEntry last, int place,
                                          const std::vector<int>& places) override {
        std::vector<LiveEntry> entries;
        for (const int next_place : places) {
            const std::vector<base::SqlRow> next = connection_.run(R"sql(
            SELECT run, total FROM results
            WHERE period = @period AND total <= @total AND (total < @total OR run >= @run)
            ORDER BY total DESC, run LIMIT 1 OFFSET @places)sql",
                                                                   {{"@period", period},
                                                                    {"@total", last.total},
                                                                    {"@run", last.run},
                                                                    {"@places", next_place - place}});
            if (next.empty()) break;
            entries.push_back(last = live_entry_from(next.front()));
            place = next_place;
        }
        return entries;
    }

    // SQLite 3.15 has no window functions, and its statements cost no wait.
    std::optional<std::string> own_finishes_query(std::string_view) const override { return std::nullopt; }

private:
    sqlite::Connection connection_;
};

}  // namespace

std::unique_ptr<Dialect> sqlite_file(const std::string& data_dir, std::string_view key, Journal journal) {
    return std::make_unique<SqliteDialect>(data_dir, key, journal);
}

bool Store::exists_in(const std::string& data_dir) {
    return std::filesystem::exists(file_in(data_dir));
}

std::string Store::file_in(const std::string& data_dir) {
    return data_dir + file_name;
}

}  // namespace server
