/*
 * Builds the SQL that writes, marks, empties and deletes row 1 of `savedata`, and reads that row
 * back into the run. Writers hand their whole list to `run_statements` in one call, and `done`
 * hears the outcome. Reloading chains the two directions: restore first, then write from the
 * restored state.
 */
#include "game/saves/save_slot.h"

#include "base/number.h"
#include "game/core/game_root.h"
#include "game/saves/kept_result.h"
#include "game/saves/save_record.h"

namespace saves {
namespace {

constexpr const char* delete_row = "DELETE FROM savedata WHERE no=1";

}  // namespace

// Built in place, as a list written out would copy the record at each level.
std::vector<platform::Statement> save_statements(std::string record, SaveStatus status) {
    // The size must match the indexes filled below. The delete comes first because `no` is the
    // primary key, so inserting over an existing row 1 would fail.
    std::vector<platform::Statement> statements(4);
    statements[0].sql = delete_row;
    statements[1].sql = "INSERT INTO savedata VALUES(@no, @data,@status)";
    statements[1].parameters.reserve(3);
    statements[1].parameters.emplace_back("@no", 1);
    statements[1].parameters.emplace_back("@data", base::SqlValue::blob(std::move(record)));
    statements[1].parameters.emplace_back("@status", base::code(status));
    statements[2] = forget_kept_result();
    statements[3] = forget_kept_restart();
    return statements;
}

void write_save(GameRoot& g, SaveStatus status, Done done, std::vector<platform::Statement> with) {
    std::vector<platform::Statement> statements = save_statements(セーブデータ生成(g), status);
    // `with` runs after the kept result and restart are forgotten, so a row it adds to those
    // tables survives.
    statements.insert(statements.end(), std::make_move_iterator(with.begin()),
                      std::make_move_iterator(with.end()));
    run_statements(g, std::move(statements), std::move(done));
}

void set_save_status(GameRoot& g, SaveStatus status, Done done) {
    run_statements(g, {save_status_statement(status)}, std::move(done));
}

platform::Statement save_status_statement(SaveStatus status) {
    return {"UPDATE savedata SET status=@status WHERE no=1", {{"@status", base::code(status)}}};
}

void give_back_save(GameRoot& g, Done done) {
    run_statements(g, {save_status_statement(SaveStatus::clean), forget_kept_result()}, std::move(done));
}

void delete_save(GameRoot& g, Done done) {
    run_statements(g, {{delete_row}}, std::move(done));
}

// The row stays, but start-up passes over one whose data is empty.
void blank_save(GameRoot& g, Done done) {
    run_statements(g,
                   {{"UPDATE savedata SET data=@data,status=@status WHERE no=1",
                     {{"@data", ""}, {"@status", base::code(SaveStatus::played_on)}}}},
                   std::move(done));
}

void restore_save(GameRoot& g, Done done) {
    g.platform.database.execute({"SELECT * FROM savedata"}, [&g, done](const platform::SqlResult& result) {
        if (!result.ok || result.rows.empty()) return done(false);
        // Set before the record is read; nothing here clears them if it is refused.
        g.g_playerdata.savedataexist = true;
        g.g_playerdata.resetflag = true;
        done(read_savedata(g, result.rows[0]["data"].text()) == Restore::restored);
    });
}

// Writes a record made anew from the restored state, not the stored bytes, and so also forgets a
// kept result or restart.
void reload_save(GameRoot& g, SaveStatus status, Done done) {
    restore_save(g, [&g, status, done](bool restored) {
        if (!restored) return done(false);
        write_save(g, status, done);
    });
}

}  // namespace saves
