// The databases that servers of every earlier version left, on either store, brought up to date.
#include <gtest/gtest.h>

#include <span>

#include "base/list.h"
#include "base/text.h"
#include "postgres/connection.h"
#include "server/store/store.h"
#include "sqlite/connection.h"
#include "tests/server/earlier_schemas.h"
#include "tests/server/scratch_database.h"
#include "tests/server/scratch_folder.h"

namespace server::testing {
namespace {

// A database of the test's store, and a connection of its own to it.
struct Database {
    ScratchFolder folder;
    ScratchDatabase scratch;

    Store open() const { return Store(folder.path(), scratch.parameters()); }

    std::vector<base::SqlRow> run(const std::string& sql) const {
        if (scratch.is_postgres()) return postgres::Connection(scratch.parameters()).run(sql);
        return sqlite::Connection(Store::file_in(folder.path())).run(sql);
    }
    void run_script(const std::string& sql) const {
        if (scratch.is_postgres()) return postgres::Connection(scratch.parameters()).run_script(sql);
        sqlite::Connection(Store::file_in(folder.path())).run_script(sql);
    }

    // The whole schema as the database's catalogue tells it, with its blanks as SQL would read them.
    std::string schema() const {
        const std::vector<std::string> queries =
            scratch.is_postgres()
                ? std::vector<std::string>{R"sql(
                    SELECT table_name, column_name, data_type, is_nullable, column_default, is_identity,
                           identity_generation
                    FROM information_schema.columns WHERE table_schema = current_schema()
                    ORDER BY table_name, ordinal_position)sql",
                                           R"sql(
                    SELECT conname, pg_get_constraintdef(oid) AS definition FROM pg_constraint
                    WHERE connamespace = current_schema()::regnamespace ORDER BY conname)sql",
                                           R"sql(
                    SELECT indexdef FROM pg_indexes WHERE schemaname = current_schema() ORDER BY indexname)sql",
                                           R"sql(
                    SELECT tgname, pg_get_triggerdef(oid) AS definition FROM pg_trigger WHERE NOT tgisinternal
                    ORDER BY tgname)sql",
                                           R"sql(
                    SELECT proname, pg_get_functiondef(oid) AS definition FROM pg_proc
                    WHERE pronamespace = current_schema()::regnamespace ORDER BY proname)sql", "SELECT version FROM schema_version"}
                : std::vector<std::string>{
                      "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite%' ORDER BY type, name",
                      "PRAGMA user_version"};
        std::string text;
        for (const std::string& query : queries) {
            for (const base::SqlRow& row : run(query)) {
                for (const auto& [name, value] : row.columns) text += base::cat(value.text(), " ");
                text += "\n";
            }
        }
        return blanks_as_read(text);
    }

    // One blank for any run of them, and none beside a bracket or a comma.
    static std::string blanks_as_read(const std::string& text) {
        std::string read;
        bool is_blank = false;
        for (const char c : text) {
            if (c == ' ' || c == '\t' || c == '\n') {
                is_blank = true;
                continue;
            }
            const bool is_tight = c == '(' || c == ')' || c == ',';
            if (is_blank && !read.empty() && !is_tight && read.back() != '(' && read.back() != ',')
                read += ' ';
            is_blank = false;
            read += c;
        }
        return read;
    }
};

std::span<const char* const> earlier_versions(const ScratchDatabase& database) {
    if (database.is_postgres()) return postgres_versions;
    return sqlite_versions;
}

// Each version's database with a player who finished a run, as its server kept them, comes up to the
// schema of a new one, with what was kept still counted and all that came later at work. That of this
// server's version, as the server before made it, is the same as a new one.
TEST(EarlierSchemas, EachIsBroughtUpToTheSchemaOfANewDatabase) {
    const Database fresh;
    fresh.open();
    const std::string schema = fresh.schema();
    const std::span<const char* const> versions = earlier_versions(fresh.scratch);
    ASSERT_NE(schema.find("story_girl"), std::string::npos);
    for (int version = 1; version <= base::count(versions); ++version) {
        SCOPED_TRACE(version);
        const Database database;
        std::string as_it_was;
        for (int step = 0; step < version; ++step) as_it_was += versions[step];
        database.run_script(as_it_was);
        database.run_script(R"sql(
            INSERT INTO accounts(device_hash, points) VALUES('a', 300);
            INSERT INTO runs("user", given_name) VALUES(1, 'なぎさ');
            INSERT INTO results("user", run, period, total) VALUES(1, 1, 1, 5000))sql");

        Store store = database.open();
        EXPECT_EQ(database.schema(), schema);
        store.transaction([&] {
            const Account account = store.add_account("later");
            store.save(Account{
                .id = account.id, .points = 20, .reports = {20260301, 2}, .histories = {20260301, 4096}});
            store.add_result({.run = store.add_run({.user = account.id, .story_girl = 1000}),
                              .user = account.id,
                              .period = 1,
                              .scores = {9000}});
            EXPECT_TRUE(store.take_opening("192.0.2.1", 1'772'334'000, 1));
            EXPECT_FALSE(store.take_opening("192.0.2.1", 1'772'334'001, 1));
        });
        EXPECT_EQ(store.find_account("later").value().reports.count, 2);
        EXPECT_EQ(store.find_account("later").value().histories.count, 4096);
        EXPECT_EQ(store.count_of("accounts"), 2);
        EXPECT_EQ(store.ranked_count(1), 2);
        EXPECT_EQ(store.rank_of({1, 1, 5000}), 2);
        EXPECT_EQ(store.rank_of({2, 1, 9000}), 1);
        EXPECT_EQ(store.find_run(1).value().story_girl, 0);
        EXPECT_EQ(store.find_run(2).value().story_girl, 1000);
        EXPECT_EQ(store.names_of({1}).at(1), "なぎさ");
    }
}

}  // namespace
}  // namespace server::testing
