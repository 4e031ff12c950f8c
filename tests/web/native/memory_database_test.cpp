/*
 * Checks the in-memory database through the SQL that the game itself issues. SetUp opens it and
 * creates two tables; each test then sends statements through run, which starts a transaction,
 * moves the timer queue on and returns the result. Reads take the same path by way of rows, so
 * they see only what earlier transactions left behind.
 */
#include "web/memory_database.h"

#include <gtest/gtest.h>

#include "platform/timer_queue.h"

namespace web {
namespace {

class MemoryDatabaseTest : public testing::Test {
protected:
    // Runs the statements as one transaction and gives the result once it has completed.
    platform::SqlResult run(std::vector<platform::Statement> statements) {
        // Stays empty until the completion runs, which tells "not called yet" apart from a result
        // that reports failure.
        std::optional<platform::SqlResult> result;
        database.transaction(std::move(statements), [&](const platform::SqlResult& done) { result = done; });
        EXPECT_FALSE(result) << "a completion arrives later, never within the call";
        // Completions wait in the timer queue, so without this step none would arrive.
        timers.advance_to(timers.now() + 1);
        return result.value_or(platform::SqlResult{.error = "no completion"});
    }

    std::vector<base::SqlRow> rows(const std::string& table) {
        return run({{"SELECT * FROM " + table}}).rows;
    }

    void SetUp() override {
        // No callback is given, so a failed open would first show in the assertion below, which
        // also keeps the test body from running.
        database.open("jk.db", "key", {});
        // The game's own statements.
        ASSERT_TRUE(
            run({{"CREATE TABLE IF NOT EXISTS savedata(no INTEGER PRIMARY KEY,data TEXT,status INTEGER)"},
                 {"CREATE TABLE IF NOT EXISTS t_local(usr_id INTEGER PRIMARY KEY,device_id TEXT,config TEXT)"}})
                .ok);
    }

    // Declared before the database, which is built on it and is therefore destroyed first.
    platform::TimerQueue timers;
    MemoryDatabase database{timers};
};

TEST_F(MemoryDatabaseTest, KeepsTheRowsThatTheGameWrites) {
    ASSERT_TRUE(run({{"INSERT INTO savedata VALUES(@no, @data,@status)",
                      {{"@no", 1}, {"@data", "save"}, {"@status", 0}}}})
                    .ok);
    ASSERT_TRUE(run({{"UPDATE savedata SET data=@data,status=@status WHERE no=1",
                      {{"@data", "newer"}, {"@status", 2}}}})
                    .ok);
    const auto saved = rows("savedata");
    // Asserted, not just expected, because indexing an empty result below would be undefined.
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0]["no"].integer(), 1);
    EXPECT_EQ(saved[0]["data"].text(), "newer");
    EXPECT_EQ(saved[0]["status"].integer(), 2);

    ASSERT_TRUE(run({{"DELETE FROM savedata WHERE no=1"}}).ok);
    EXPECT_TRUE(rows("savedata").empty());
    EXPECT_TRUE(database.exists("jk.db"));
    EXPECT_FALSE(database.exists("other.db"));
}

TEST_F(MemoryDatabaseTest, ChangesOnlyTheRowsThatMatch) {
    ASSERT_TRUE(run({{"INSERT INTO t_local VALUES(@usr_id,@device_id,@config)",
                      {{"@usr_id", 7}, {"@device_id", "a"}, {"@config", "x"}}},
                     {"INSERT INTO t_local VALUES(@usr_id,@device_id,@config)",
                      {{"@usr_id", 8}, {"@device_id", "b"}, {"@config", "y"}}}})
                    .ok);
    // Only usr_id 8 matches, so row 7 must keep its "x" while row 8 goes from "y" to "z".
    ASSERT_TRUE(
        run({{"UPDATE t_local SET config=@config WHERE usr_id=@usr_id", {{"@config", "z"}, {"@usr_id", 8}}}})
            .ok);
    const auto local = rows("t_local");
    ASSERT_EQ(local.size(), 2U);
    EXPECT_EQ(local[0]["config"].text(), "x");
    EXPECT_EQ(local[1]["config"].text(), "z");
}

TEST_F(MemoryDatabaseTest, ATransactionThatFailsChangesNothing) {
    ASSERT_TRUE(run({{"INSERT INTO savedata VALUES(@no, @data,@status)",
                      {{"@no", 1}, {"@data", "old"}, {"@status", 0}}}})
                    .ok);
    // The update is valid by itself, but the insert then repeats primary key 1 and fails. The row
    // must read "old" again, not "half", so the first statement has to be undone too.
    const platform::SqlResult failed = run(
        {{"UPDATE savedata SET data=@data,status=@status WHERE no=1", {{"@data", "half"}, {"@status", 1}}},
         {"INSERT INTO savedata VALUES(@no, @data,@status)",
          {{"@no", 1}, {"@data", "twice"}, {"@status", 0}}}});
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ(rows("savedata").at(0)["data"].text(), "old");
}

TEST_F(MemoryDatabaseTest, RefusesWhatItCannotRead) {
    // In turn: a kind of statement that is not supported, an unknown table, an unknown column, and
    // a parameter with no value bound. The table savedata does exist, so the refusals that name it
    // come from the statement itself.
    for (const char* sql : {"DROP TABLE savedata", "SELECT * FROM nowhere", "UPDATE savedata SET nothing=1",
                            "INSERT INTO savedata VALUES(@missing, 1, 2)"}) {
        EXPECT_FALSE(run({{sql}}).ok) << sql;
    }
}

}  // namespace
}  // namespace web
