/*
 * Builds the statements that change row 1 of `savedata` and hands them to `run_statements` as one
 * list. Statements that belong together travel in the same list, which is why a new save and the
 * forgetting of a kept result are not two calls. `reload_save` is the one that also reads: it
 * restores the run from the row and then goes through `write_save`.
 */
#include "game/persist/save_slot.h"

#include "base/number.h"
#include "game/core/game_root.h"
#include "game/persist/kept_result.h"
#include "game/persist/save_record.h"

namespace persist {
namespace {

constexpr const char* delete_row = "DELETE FROM savedata WHERE no=1";

}  // namespace

// Built in place, as a list written out would copy the record at each level.
void write_save(GameRoot& g, SaveStatus status, Done done) {
    std::vector<platform::Statement> statements(3);
    statements[0].sql = delete_row;
    statements[1].sql = "INSERT INTO savedata VALUES(@no, @data,@status)";
    // Room for all three at once, so that adding the status does not move the record to new
    // storage.
    statements[1].parameters.reserve(3);
    statements[1].parameters.emplace_back("@no", 1);
    statements[1].parameters.emplace_back("@data", base::SqlValue::blob(セーブデータ生成(g)));
    statements[1].parameters.emplace_back("@status", base::code(status));
    statements[2] = forget_kept_result();
    run_statements(g, std::move(statements), std::move(done));
}

void set_save_status(GameRoot& g, SaveStatus status, Done done) {
    run_statements(g, {save_status_statement(status)}, std::move(done));
}

// Returned rather than run, so that it can join a longer list, as in `give_back_save`.
platform::Statement save_status_statement(SaveStatus status) {
    return {"UPDATE savedata SET status=@status WHERE no=1", {{"@status", base::code(status)}}};
}

void give_back_save(GameRoot& g, Done done) {
    run_statements(g, {save_status_statement(SaveStatus::clean), forget_kept_result()}, std::move(done));
}

void delete_save(GameRoot& g, Done done) {
    run_statements(g, {{delete_row}}, std::move(done));
}

// Keeps the row, unlike `delete_save`. Without a row 1 the update changes nothing.
void blank_save(GameRoot& g, Done done) {
    run_statements(g,
                   {{"UPDATE savedata SET data=@data,status=@status WHERE no=1",
                     {{"@data", ""}, {"@status", base::code(SaveStatus::played_on)}}}},
                   std::move(done));
}

void reload_save(GameRoot& g, SaveStatus status, Done done) {
    g.platform.database.execute({"SELECT * FROM savedata"},
                                [&g, status, done](const platform::SqlResult& result) {
                                    if (!result.ok || result.rows.empty()) return done(false);
                                    // Both flags are set before the restore and stay set when it
                                    // fails.
                                    g.g_playerdata.savedataexist = true;
                                    g.g_playerdata.resetflag = true;
                                    if (read_savedata(g, result.rows[0]["data"].text()) != Restore::restored)
                                        return done(false);
                                    // Writes a fresh record from the restored state, and so
                                    // forgets a kept result too. `done` then reports on this
                                    // write.
                                    write_save(g, status, done);
                                });
}

}  // namespace persist
