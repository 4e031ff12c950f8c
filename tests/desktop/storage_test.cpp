/*
 * Checks what the desktop build leaves on disk: the encrypted database, the reserve file, key
 * files, data folders and the settings file. Each test works in a scratch folder of its own and
 * often looks at the files themselves, not just at what the calls report. Database and key store
 * calls complete later, through the Steps clock, so nothing is delivered until a test advances it.
 * Opening the database again in the same folder stands for a new start of the game.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "desktop/installation.h"
#include "desktop/key_store.h"
#include "platform/steps.h"
#include "tools/playtest/doubles.h"

using platform::SqlResult;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

class Storage : public testing::Test {
protected:
    // Gives a call its completion, and the result that the completion later gets.
    SqlResult await(const std::function<void(platform::Database::Completion)>& call) {
        // The result must still be empty when the call returns, since callers may rely on not
        // being re-entered. Advancing to the present moment runs what is due without moving the
        // clock; if no completion came, value() throws and the test fails.
        std::optional<SqlResult> result;
        call([&](const SqlResult& given) { result = given; });
        EXPECT_FALSE(result) << "completed inside the call";
        timers.advance_to(timers.now());
        return result.value();
    }

    SqlResult open(const std::string& key) {
        // emplace destroys the database held before, if there is one, and then builds the new one
        // over the same files.
        database.emplace(folder.path(), timers);
        return await([&](auto done) { database->open("a.db", key, done); });
    }

    SqlResult run(const platform::Statement& statement) {
        return await([&](auto done) { database->execute(statement, done); });
    }

    std::string file_bytes(const std::string& name) {
        std::ostringstream bytes;
        bytes << std::ifstream(folder.path() / name).rdbuf();
        return bytes.str();
    }

    // Members are destroyed in reverse order, so the database goes before the clock and the folder
    // that it was given.
    playtest::ScratchFolder folder;
    platform::Steps timers;
    std::optional<desktop::Database> database;
};

TEST_F(Storage, TheDatabaseIsEncryptedAndAWrongKeyLeavesItAlone) {
    // The length is given because the text holds a zero byte: six bytes for the two characters,
    // then five more. The quote and the dashes would break a statement that pasted the value in
    // instead of binding it.
    const std::string value("秘密\0';--", 11);
    ASSERT_TRUE(open("0123456789abcdef").ok);
    run({"CREATE TABLE t(v)"});
    run({"INSERT INTO t VALUES(:v)", {{":v", base::SqlValue::blob(value)}}});
    // The database is closed first, so that the bytes read next are those it leaves behind.
    database.reset();
    const std::string stored = file_bytes("a.db");
    EXPECT_THAT(stored, Not(HasSubstr("秘密")));

    EXPECT_FALSE(open("fedcba9876543210").ok);
    EXPECT_FALSE(run({"SELECT v FROM t"}).ok);
    // Neither the failed open nor the failed query may touch the file; the right key must still
    // find the value afterwards.
    EXPECT_EQ(file_bytes("a.db"), stored);
    ASSERT_TRUE(open("0123456789abcdef").ok);
    EXPECT_EQ(run({"SELECT v FROM t"}).rows.at(0)["v"].text(), value);
}

TEST_F(Storage, AFailedTransactionChangesNothing) {
    open("0123456789abcdef");
    run({"CREATE TABLE t(v PRIMARY KEY)"});
    const platform::Statement insert{"INSERT INTO t VALUES(1)"};
    // The second insert breaks the primary key, so the first has to be undone with it. That the
    // same insert then succeeds shows that neither its row nor an open transaction was left.
    EXPECT_FALSE(await([&](auto done) { database->transaction({insert, insert}, done); }).ok);
    EXPECT_TRUE(run({"SELECT v FROM t"}).rows.empty());
    EXPECT_TRUE(run(insert).ok);
}

// The room held back is a file of its own, of bytes that no file system packs smaller. A disk that has no
// room for it (the kernel's device that is always full) leaves none of it behind, and says that it is full.
TEST_F(Storage, TheReserveIsHeldWholeOrNotAtAll) {
    open("0123456789abcdef");
    EXPECT_FALSE(database->holds_reserve());
    // The link sits at the name under which the reserve is first written, so the writes go to the
    // full device.
    fs::create_symlink("/dev/full", folder.path() / "reserve-new");
    EXPECT_FALSE(await([&](auto done) { database->take_reserve(done); }).ok);
    EXPECT_TRUE(database->storage_full());
    EXPECT_FALSE(database->holds_reserve());
    // symlink_status looks at the link itself and does not follow it to the device.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "reserve-new")));

    // With the link gone the same call succeeds, and the success also clears the mark that the
    // disk is full.
    EXPECT_TRUE(await([&](auto done) { database->take_reserve(done); }).ok);
    EXPECT_FALSE(database->storage_full());
    EXPECT_TRUE(database->holds_reserve());
    const std::string bytes = file_bytes("reserve");
    ASSERT_EQ(bytes.size(), platform::reserve_bytes);
    EXPECT_EQ(std::set<char>(bytes.begin(), bytes.end()).size(), 256u) << "a pattern that packs small";

    EXPECT_TRUE(await([&](auto done) { database->give_up_reserve(done); }).ok);
    EXPECT_FALSE(database->holds_reserve());
    EXPECT_FALSE(fs::exists(folder.path() / "reserve"));
}

TEST_F(Storage, TheKeyFileIsForItsOwnerOnly) {
    desktop::FileKeyStore store(folder.path(), timers);
    std::vector<std::optional<std::string>> read;
    store.read("entry", [&](auto key) { read.push_back(key); });
    store.write("entry", "secret", [](bool ok) { EXPECT_TRUE(ok); });
    store.read("entry", [&](auto key) { read.push_back(key); });
    // The three requests are made before the clock runs. The first read finds nothing and the
    // second finds the secret, so they take effect in the order in which they were made.
    timers.advance_to(0);
    EXPECT_THAT(read, testing::ElementsAre(std::nullopt, "secret"));
    // The comparison is exact: one more permission bit for group or others fails it.
    EXPECT_EQ(fs::status(folder.path() / "entry.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, EachServerHasItsOwnFolderAndOneGameHoldsIt) {
    const desktop::DataFolder first(folder.path(), "https://example.org/a/");
    // This folder is a temporary and is let go at the end of the statement, while first keeps its
    // hold for the check below.
    EXPECT_NE(desktop::DataFolder(folder.path(), "https://example.org/b/").path(), first.path());
    EXPECT_THAT([&] { desktop::DataFolder(folder.path(), "https://example.org/a/"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

// An earlier version named this server's folder by Qt's reading of its international domain; a new one
// takes the rule's name, and the old folder is used for as long as the rule's does not exist.
TEST_F(Storage, AServersFolderUnderItsEarlierNameIsStillFound) {
    const std::string url = "https://ÉCOLE.example/";
    const fs::path earlier = folder.path() / "xn--cole-9oa.example-d52193a2575c";
    const fs::path named = folder.path() / "%C3%89cole.example-d52193a2575c";
    {
        // With neither folder there, the rule's name is chosen. A second scratch folder keeps this
        // from creating that name in the one used below.
        playtest::ScratchFolder fresh;
        EXPECT_EQ(desktop::DataFolder(fresh.path(), url).path(), fresh.path() / named.filename());
    }
    fs::create_directories(earlier);
    std::ofstream(earlier / "jk.db") << "kept";
    {
        const desktop::DataFolder found(folder.path(), url);
        EXPECT_EQ(found.path(), earlier);
        // The hold works under the earlier name too. The block then ends and releases it, or the
        // last line of the test would be refused as another copy.
        EXPECT_THAT([&] { desktop::DataFolder(folder.path(), url); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    EXPECT_FALSE(fs::exists(named));
    fs::create_directories(named);
    // Both folders exist now, and the rule's name wins even though the earlier one holds the data
    // file.
    EXPECT_EQ(desktop::DataFolder(folder.path(), url).path(), named);
}

TEST_F(Storage, ASettingsFileOverridesItsKeysOrIsRefusedInOneLine) {
    const std::string path = folder.path() / "my.toml";
    // The stream is a temporary, so the file is written out and closed before load reads it.
    std::ofstream(path) << "[links]\nwebsite = 'https://example.org/'\n";
    EXPECT_EQ(settings::load(path).website_url, "https://example.org/");
    EXPECT_EQ(settings::load(path).salts.id, settings::defaults().salts.id);

    // A misspelt key, a value of the wrong type and a missing value, each on the second line,
    // which the message has to name.
    for (const char* const bad : {"[links]\nwebsit = ''", "[links]\nwebsite = 3", "[links]\nwebsite ="}) {
        std::ofstream(path) << bad;
        EXPECT_THAT([&] { settings::load(path); }, ThrowsMessage<settings::Error>(HasSubstr("my.toml:2")));
    }
    // Values that keep their form, such as the salts that the server shares.
    for (const char* const bad :
         {"[salts]\nid = '408'", "[salts]\nid = '40a3'", "[salts]\nstr = 'Shiosainow'",
          "[salts]\ntype = 'nagisa'", "[salts]\ncolor = 'shiok'", "[salts]\ncolor = 'しおかぜ'",
          "[game]\nresult_mark = -1"}) {
        std::ofstream(path) << bad;
        // These files parse, so the message names the section and the key's rule where the ones
        // above gave a line number.
        EXPECT_THAT([&] { settings::load(path); }, ThrowsMessage<settings::Error>(AllOf(
                                                       StartsWith(path + ": in ["), HasSubstr("' must be "))))
            << bad;
    }
}

}  // namespace
