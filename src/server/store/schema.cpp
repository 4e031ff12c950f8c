#include <filesystem>

#include "server/store/store.h"

namespace server {
namespace {

constexpr const char* file_name = "/server.db";
constexpr int schema_version = 1;

// `tally` counts the ranked results in bands of 1, 64 and 4096 points, so that finding a rank reads a
// few hundred rows at most, however many results there are. Its triggers keep it true.
constexpr const char* schema = R"sql(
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

}  // namespace

Store::Store(const std::string& data_dir) : db_(file_in(data_dir)) {
    // A reply is a promise, so every commit reaches the disk first.
    db_.run_script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA cache_size = -65536");
    db_.transaction([this] {
        const int version = db_.run("PRAGMA user_version").front()["user_version"].as_int();
        if (version > schema_version) throw sqlite::Error("the database belongs to a newer server");
        if (version == 0) db_.run_script(schema);
    });
}

bool Store::exists_in(const std::string& data_dir) {
    return std::filesystem::exists(file_in(data_dir));
}

std::string Store::file_in(const std::string& data_dir) {
    return data_dir + file_name;
}

void Store::leave_checkpoints_to_another() {
    db_.run_script("PRAGMA wal_autocheckpoint = 0");
}

}  // namespace server
