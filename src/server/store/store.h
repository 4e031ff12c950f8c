// The server's database: an SQLite file that one process owns, or PostgreSQL, which any number of
// processes share. All of its SQL is in this folder, and every value is a bound parameter. What the two
// databases do differently is their dialect's (dialect.h), and the store opens either by the functions of
// sqlite_store.h and postgres_store.h.
// For one thread at a time; failures throw sqlite::Error or postgres::Error.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/sql_value.h"
#include "server/records.h"

namespace server {

enum class Board { total, survival, heroine, speed };

struct BoardRow {
    int run = 0;
    int score = 0;  // the one that the board ranks
    std::string name;
    std::string end_code;
    int days = 0;
    int club = 0;
    int title = 0;
    Scores scores;
    int date = 0;
    std::string diary;
};

struct OwnFinishes {
    std::vector<Finish> finishes;     // oldest first
    std::map<int, int> rank_of_best;  // by period
};

struct LiveEntry {
    int run = 0;
    int total = 0;
};

// A finished run, as other players meet it.
struct PastRun {
    Run run;
    Result result;  // without its diary and diagnostics
};

struct MailAnswers {
    std::vector<std::string> texts;
    int points = 0;
};

// A result that came or went, or, without a period, a change of the girls.
struct Change {
    std::int64_t id = 0;
    std::int64_t transaction = 0;
    std::optional<int> period;
    Scores scores;
};

struct Changes {
    std::int64_t horizon = 0;  // every transaction before it had ended when they were read
    std::vector<Change> list;
};

// On a database that other processes share, what the transactions of each of them, and of this one,
// changed in the shared parts of replies.
class ChangeFeed {
public:
    virtual ~ChangeFeed() = default;
    // What the transactions committed since `horizon` changed, and the horizon for the next reading. From
    // no horizon, only that. A change may be read more than once, until its transaction is behind the
    // horizon.
    virtual Changes since(std::optional<std::int64_t> horizon) = 0;
    // Forgets what the transactions behind `horizon` changed. Whoever reads later than a while after
    // `horizon` was read finds them in the parts that it builds anew.
    virtual void forget_before(std::int64_t horizon) = 0;
};

// A feedback mail or a problem report.
struct Message {
    int id = 0;
    int user = 0;
    std::int64_t time = 0;
    std::string text;
    std::optional<std::string> answer;
    int points = 0;
};

class Dialect;

class Store {
public:
    // On the database of sqlite_file() or postgres_database(). An empty one is given the schema and an older
    // one is brought up to date; one from a newer server is refused.
    explicit Store(std::unique_ptr<Dialect> dialect);
    // On a machine of its own: with no connection parameters, the SQLite file in a folder that exists,
    // created when it is missing, else that PostgreSQL database. With a `key` of random bytes, the SQLite
    // file is encrypted.
    explicit Store(const std::string& data_dir, const std::string& postgres = {}, std::string_view key = {});
    Store(Store&&) noexcept;
    ~Store();
    static bool exists_in(const std::string& data_dir);
    static std::string file_in(const std::string& data_dir);

    // Everything that `work` changed is on disk when this returns, and undone when it throws. On
    // PostgreSQL, `work` runs again when the transaction collided with another, so it must be repeatable.
    void transaction(const std::function<void()>& work);

    // For copying a database whole: the tables in an order that keeps every reference, and whether
    // they are all empty.
    static std::vector<std::string_view> tables();
    bool is_empty();
    std::vector<base::SqlRow> rows_of(std::string_view table);
    // A page of them in the order of the table's key, those after `after` (from the first without it).
    std::vector<base::SqlRow> rows_of(std::string_view table, const std::optional<base::SqlRow>& after,
                                      int limit);
    void add_rows(std::string_view table, const std::vector<base::SqlRow>& rows);
    // Around adding rows to an empty database in one transaction. On PostgreSQL the indexes of the
    // results and the tally's trigger wait until the end, which builds them all at once, several times
    // faster than result by result.
    void begin_copy();
    void end_copy();
    int count_of(std::string_view table);

    // Accounts. The device id is the account's password, so only its hash is kept. On PostgreSQL the
    // requests of one player, in whichever processes, change the account one after the other: saving an
    // account locks it until the transaction ends, and when another transaction has changed it since it
    // was found, this one is tried again, then locking the account as soon as it finds it. Most requests
    // only read, and so never wait.
    Account add_account(std::string_view device_id);
    // Counts an account opened from `address` at `time`, unless `limit` were opened from there in the hour
    // before. The count goes with the transaction.
    bool take_opening(std::string_view address, std::int64_t time, int limit);
    std::optional<Account> find_account(std::string_view device_id);
    // The same with the account's results, as own_finishes_of() gives them: on PostgreSQL in one wait for
    // the database.
    std::optional<std::pair<Account, OwnFinishes>> find_account_with_finishes(std::string_view device_id);
    void save(const Account& account);

    // Runs and their results.
    int add_run(const Run& run);
    std::optional<Run> find_run(int id);
    void save_progress(const Run& run);
    void add_result(const Result& result);
    std::optional<Result> find_result(int run);
    void remove_result(int run);
    std::vector<PastRun> latest_remains(int except_user, int limit);
    // Those of so many days or more that ended before the day `before_date`.
    std::vector<PastRun> latest_ranked(int fewest_days, int before_date, int limit);

    // Story girls. A run has at most one, who keeps her number when she is saved again. Only one
    // transaction at a time may number a new girl; it waits here for the others.
    void number_girls_alone();
    // Placed on `date` (yyyymmdd), or placed again that day when the run had one.
    void save_girl(int run, const StoryGirl& girl, int date);
    std::vector<StoryGirl> latest_girls(int highest_number, int limit);
    // How many girls the player's runs placed on that day (yyyymmdd), but for that of one run; a result
    // that was withdrawn since leaves its girl counted.
    int girls_placed_by(int user, int date, int except_run);

    // Rankings, best first. Of equal scores, the run that started first is ahead.
    std::vector<BoardRow> board(Board board, int period, int limit);
    // The results at these places of the period's ranking, which go from 1 upwards, for as many as there
    // are, without their names.
    std::vector<LiveEntry> entries_at(int period, const std::vector<int>& places);
    std::map<int, std::string> names_of(const std::vector<int>& runs);
    int rank_of(const Finish& finish);
    int ranked_count(int period);
    std::vector<Finish> finishes_of(int user);  // oldest first
    // The same, with the rank of the best result of each period (the first of equal totals), in one
    // statement on PostgreSQL.
    OwnFinishes own_finishes_of(int user);
    void save(const Standing& standing);
    std::vector<Standing> good_players(int period, int limit);
    std::vector<PastRun> best_run_of_each_player(int period, int limit);

    // Feedback mails and problem reports, oldest first.
    void add_mail(int user, std::int64_t time, std::string_view text);
    std::vector<Message> mails();
    bool answer_mail(int id, std::string_view answer, int points);  // false when unknown or answered
    MailAnswers take_answers(int user);  // each is handed out once, to the account found before
    void add_report(int user, std::int64_t time, std::string_view text);
    std::vector<Message> reports(int characters);  // each cut to so many
    std::optional<Message> find_report(int id);

    // What other processes changed, on a database that they may share; null on one that they cannot.
    ChangeFeed* changes();

private:
    void bring_schema_up_to_date();
    std::string account_query() const;
    Account account_found(const base::SqlRow& row);

    std::unique_ptr<Dialect> db_;
    bool locks_accounts_ = false;                // at once, on finding them
    std::map<int, std::string> found_unlocked_;  // accounts as this transaction found them
    std::set<int> without_answers_;              // accounts that this transaction found with none waiting
};

}  // namespace server
