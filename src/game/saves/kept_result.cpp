/*
 * Keeps at most one row in each of two local tables, t_unsent and t_restart, by emptying the table
 * and inserting row 1 again in one list of statements. The functions that forget only build a
 * statement, which the caller runs among its own. The readers answer in three ways: failed,
 * nothing kept, or the row.
 */
#include "game/saves/kept_result.h"

#include "game/core/game_root.h"
#include "game/results/ranking_lists.h"
#include "game/saves/save_slot.h"
#include "game/saves/snapshot.h"

namespace saves {

// The insert below names no columns, so its values follow this order and both change together. A
// table that already exists is left as it is, so a column added here does not reach it.
const char* const kept_result_table =
    "CREATE TABLE IF NOT EXISTS t_unsent(no INTEGER PRIMARY KEY,form TEXT,ends_save INTEGER,ranked INTEGER,"
    "score INTEGER,name TEXT,result INTEGER,day INTEGER,club INTEGER,title INTEGER,ss INTEGER,js INTEGER,"
    "cs INTEGER,date TEXT)";

// One result at most: a run ends only after the one before has been answered or given back.
void keep_result(GameRoot& g, const KeptResult& result, Done done) {
    std::vector<platform::Statement> statements;
    if (result.ends_save) statements.push_back(save_status_statement(SaveStatus::ended));
    // Nor does a run kept while the page was put away come back once a run has ended, should dropping it
    // have failed.
    statements.push_back(forget_snapshot());
    // Has to come before the insert, whose row number is fixed at 1: a row left over would break
    // the primary key.
    statements.push_back(forget_kept_result());
    // Gives the parameters from @score to @date; the three specific to this table are added after.
    base::SqlParameters values = results::own_result_values(result.row);
    values.emplace_back("@form", result.form);
    values.emplace_back("@ends_save", result.ends_save ? 1 : 0);
    values.emplace_back("@ranked", result.ranked ? 1 : 0);
    statements.push_back(
        {"INSERT INTO t_unsent VALUES(1,@form,@ends_save,@ranked,@score,@name,@result,@day,"
         "@club,@title,@ss,@js,@cs,@date)",
         std::move(values)});
    run_statements(g, std::move(statements), std::move(done));
}

platform::Statement forget_kept_result() {
    return {"DELETE FROM t_unsent"};
}

void read_kept_result(GameRoot& g, KeptResultRead done) {
    g.platform.database.execute({"SELECT * FROM t_unsent"}, [done](const platform::SqlResult& result) {
        // A failed query is kept apart from an empty table, so that a caller does not take an
        // unread result for none.
        if (!result.ok) return done(false, std::nullopt);
        if (result.rows.empty()) return done(true, std::nullopt);
        const base::SqlRow& row = result.rows[0];
        done(true, KeptResult{.form = row["form"].text(),
                              .ends_save = row["ends_save"].as_int() != 0,
                              .ranked = row["ranked"].as_int() != 0,
                              .row = results::own_result_of(row)});
    });
}

const char* const kept_restart_table =
    "CREATE TABLE IF NOT EXISTS t_restart(no INTEGER PRIMARY KEY,form TEXT,data TEXT,own_result INTEGER)";

void keep_restart(GameRoot& g, const KeptRestart& restart, Done done) {
    // The record is bound as a blob because it is CBOR behind a checksum, raw bytes and not text.
    run_statements(g,
                   {forget_kept_result(),
                    forget_kept_restart(),
                    {"INSERT INTO t_restart VALUES(1,@form,@data,@own_result)",
                     {{"@form", restart.form},
                      {"@data", base::SqlValue::blob(restart.record)},
                      {"@own_result", restart.own_result}}}},
                   std::move(done));
}

platform::Statement forget_kept_restart() {
    return {"DELETE FROM t_restart"};
}

void read_kept_restart(GameRoot& g, KeptRestartRead done) {
    g.platform.database.execute({"SELECT * FROM t_restart"}, [done](const platform::SqlResult& result) {
        if (!result.ok) return done(false, std::nullopt);
        if (result.rows.empty()) return done(true, std::nullopt);
        const base::SqlRow& row = result.rows[0];
        done(true, KeptRestart{.form = row["form"].text(),
                               .record = row["data"].text(),
                               .own_result = row["own_result"].as_int()});
    });
}

}  // namespace saves
