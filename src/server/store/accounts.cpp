/*
 * Finds players' accounts by the hash of their device id, adds new ones, writes them back and
 * limits how many one address may open. A transaction first reads accounts without locking them
 * and keeps a fingerprint of each row where others may write too. save() compares that fingerprint
 * with the row as it then is, and a difference makes transaction() run the whole work again with
 * locks. So an account must be found and saved within the same transaction. Finding one also notes
 * whether it lacks answers to its mails, which take_answers() relies on.
 */
#include "base/text.h"
#include "crypto/secure.h"
#include "server/store/rows.h"

namespace server {
namespace {

// A device id is long and random, so a plain hash cannot be reversed by guessing.
base::SqlValue hash_of(std::string_view device_id) {
    return base::SqlValue::blob(crypto::sha256(device_id));
}

Lifetime lifetime_from(const base::SqlRow& row) {
    return {
        .best_score = row["best_score"].as_int(),
        .best_score_period = row["best_score_period"].as_int(),
        .fewest_days = row["fewest_days"].as_int(),
        .longest_stay = row["longest_stay"].as_int(),
        .escapes = row["escapes"].as_int(),
        .total_score = row["total_score"].integer(),
        .hunts = row["hunts"].as_int(),
        .scored_finished = row["scored_finished"].as_int(),
        .safety_finished = row["safety_finished"].as_int(),
        .stickers = row["stickers"].text(),
        .starting_items = row["starting_items"].text(),
        .collection = row["collection"].text(),
    };
}

// save() writes back each of these fields but the id, so a field added here must be added there
// too, or its changes are lost. In the pairs of a day and a count, the count of `histories` is in
// bytes.
Account account_from(const base::SqlRow& row) {
    return {
        .id = row["id"].as_int(),
        .points = row["points"].as_int(),
        .scored_started = row["scored_started"].as_int(),
        .safety_started = row["safety_started"].as_int(),
        .lifetime = lifetime_from(row),
        .login_day = row["login_day"].as_int(),
        .login_streak = row["login_streak"].as_int(),
        .mails = {row["mail_day"].as_int(), row["mail_count"].as_int()},
        .rewards = {row["reward_day"].as_int(), row["reward_count"].as_int()},
        .reports = {row["report_day"].as_int(), row["report_count"].as_int()},
        .histories = {row["history_day"].as_int(), row["history_bytes"].as_int()},
        .last_ended_run = row["last_ended_run"].as_int(),
        .newest_known_girl = row["newest_known_girl"].as_int(),
    };
}

// Read with the account, so that a launch need not look for the answers to its mails when there are none.
constexpr std::string_view has_answers = "has_answers";

// The values of the account's row, so that another reading shows whether it changed.
std::string fingerprint_of(const base::SqlRow& row) {
    // Each value goes in with its length, so that neighbours cannot run together: "ab", "c" gives
    // v2:abv1:c, while "a", "bc" gives v1:av2:bc. The letter tells a null from an empty text.
    std::string print;
    for (const auto& [name, value] : row.columns) {
        // save() reads the row again without this column, so with it no two prints would match.
        if (name == has_answers) continue;
        const std::string text = value.text();
        print += base::cat(value.is_null() ? "n" : "v", text.size(), ":", text);
    }
    return print;
}

// Thrown when an account changed after this transaction found it, which then runs again.
struct AccountChanged {};

}  // namespace

// `work` may run more than once, so whatever it changes outside the database must bear being done
// again.
void Store::transaction(const std::function<void()>& work) {
    bool is_retry = false;
    const auto attempt = [&] {
        db_->transaction([&] {
            // What an earlier attempt found no longer holds after its rollback.
            found_unlocked_.clear();
            without_answers_.clear();
            // False on the first run and true on each later one, also if the database itself calls
            // this function again. An attempt that locks records no fingerprints, so save() cannot
            // throw AccountChanged in it.
            locks_accounts_ = std::exchange(is_retry, true);
            work();
        });
    };
    try {
        attempt();
    } catch (const AccountChanged&) {
        // Rolled back. Now it locks each account as it finds it, so that none changes again.
        attempt();
    }
}

Account Store::add_account(std::string_view device_id) {
    // Only the id is set here; a later save() writes the other fields as they stand in the struct
    // over the columns' defaults.
    const Account account{.id =
                              static_cast<int>(db_->insert("INSERT INTO accounts(device_hash) VALUES(@hash)",
                                                           {{"@hash", hash_of(device_id)}}))};
    // A new account has no mails yet, so take_answers() can skip its query.
    without_answers_.insert(account.id);
    return account;
}

// Counts over a sliding hour. With a limit of 3 at time 10000, openings from 6401 on count and one
// at 6400 has expired; a third is let in, a fourth refused. Call it in a transaction, since the
// turn taken below lasts only until that ends.
bool Store::take_opening(std::string_view address, std::int64_t time, int limit) {
    constexpr std::int64_t an_hour = 60 * 60;
    const std::int64_t hour_before = time - an_hour;
    // Two processes that open accounts for one address at once take their turns.
    db_->take_turns(address);
    // Clears the expired openings of all addresses, so that those of addresses that never return
    // do not pile up.
    db_->run("DELETE FROM openings WHERE time <= @before", {{"@before", hour_before}});
    const int opened =
        db_->run("SELECT count(*) AS count FROM openings WHERE address = @address AND time > @before",
                 {{"@address", address}, {"@before", hour_before}})
            .front()["count"]
            .as_int();
    // A refused attempt is not recorded, so trying again does not prolong the wait.
    if (opened >= limit) return false;
    db_->run("INSERT INTO openings(address, time) VALUES(@address, @time)",
             {{"@address", address}, {"@time", time}});
    return true;
}

// Built anew for each call, because the lock at its end depends on the current attempt. The lock
// holds the account's row, not the mails that the subquery looks at.
std::string Store::account_query() const {
    return base::cat(R"sql(
        SELECT *, EXISTS(SELECT 1 FROM mails
                         WHERE mails."user" = accounts.id AND delivered = 0 AND answer IS NOT NULL) AS )sql",
                     has_answers, " FROM accounts WHERE device_hash = @hash",
                     locks_accounts_ ? db_->for_update() : "");
}

// Both ways of finding an account must pass through here, or save() would write without its check.
Account Store::account_found(const base::SqlRow& row) {
    const Account account = account_from(row);
    if (row[has_answers].as_int() == 0) without_answers_.insert(account.id);
    // With a single writer, or with the row locked, nothing can change before save(), so no
    // fingerprint is needed.
    if (db_->has_other_writers() && !locks_accounts_) found_unlocked_[account.id] = fingerprint_of(row);
    return account;
}

std::optional<Account> Store::find_account(std::string_view device_id) {
    const auto rows = db_->run(account_query(), {{"@hash", hash_of(device_id)}});
    if (rows.empty()) return std::nullopt;
    return account_found(rows.front());
}

std::optional<std::pair<Account, OwnFinishes>> Store::find_account_with_finishes(std::string_view device_id) {
    // The account's id from its hash, so that both statements go at once.
    const std::optional<std::string> finishes_sql =
        db_->own_finishes_query("(SELECT id FROM accounts WHERE device_hash = @hash)");
    // Without a combined query, the finishes are asked for by id once the account is known.
    if (!finishes_sql) {
        const std::optional<Account> account = find_account(device_id);
        if (!account) return std::nullopt;
        return std::pair{*account, own_finishes_of(account->id)};
    }
    const base::SqlValue hash = hash_of(device_id);
    const auto rows = db_->run_together(
        {{account_query(), {{"@hash", hash}}}, {*finishes_sql, {{"@hash", hash}, {"@unranked", unranked}}}});
    // For an unknown device the inner SELECT gives null, which matches no results, so the second
    // statement does no harm.
    if (rows.front().empty()) return std::nullopt;
    return std::pair{account_found(rows.front().front()), own_finishes_from(rows.back())};
}

// Writes the whole row, not just what changed, so an outdated account would undo another
// transaction's work. An account without a fingerprint is written unchecked: it was added or
// locked by this transaction, or nobody else writes.
void Store::save(const Account& account) {
    if (const auto found = found_unlocked_.find(account.id); found != found_unlocked_.end()) {
        // Locked while it is compared, so that the row cannot change between the check and the
        // UPDATE.
        const auto now = db_->run(base::cat("SELECT * FROM accounts WHERE id = @id", db_->for_update()),
                                  {{"@id", account.id}});
        if (now.empty() || fingerprint_of(now.front()) != found->second) throw AccountChanged{};
        // From here on the row is locked and about to differ through this very save. Kept, the old
        // fingerprint would make a second save() in the transaction throw.
        found_unlocked_.erase(found);
    }
    const Lifetime& lifetime = account.lifetime;
    db_->run(R"sql(
        UPDATE accounts SET
            points = @points, scored_started = @scored_started, safety_started = @safety_started,
            best_score = @best_score, best_score_period = @best_score_period, fewest_days = @fewest_days,
            longest_stay = @longest_stay, escapes = @escapes, total_score = @total_score, hunts = @hunts,
            scored_finished = @scored_finished, safety_finished = @safety_finished, stickers = @stickers,
            starting_items = @starting_items, collection = @collection,
            login_day = @login_day, login_streak = @login_streak, mail_day = @mail_day,
            mail_count = @mail_count, reward_day = @reward_day, reward_count = @reward_count,
            report_day = @report_day, report_count = @report_count,
            history_day = @history_day, history_bytes = @history_bytes,
            last_ended_run = @last_ended_run, newest_known_girl = @newest_known_girl
        WHERE id = @id)sql",
             {{"@id", account.id},
              {"@points", account.points},
              {"@scored_started", account.scored_started},
              {"@safety_started", account.safety_started},
              {"@best_score", lifetime.best_score},
              {"@best_score_period", lifetime.best_score_period},
              {"@fewest_days", lifetime.fewest_days},
              {"@longest_stay", lifetime.longest_stay},
              {"@escapes", lifetime.escapes},
              {"@total_score", lifetime.total_score},
              {"@hunts", lifetime.hunts},
              {"@scored_finished", lifetime.scored_finished},
              {"@safety_finished", lifetime.safety_finished},
              {"@stickers", lifetime.stickers},
              {"@starting_items", lifetime.starting_items},
              {"@collection", lifetime.collection},
              {"@login_day", account.login_day},
              {"@login_streak", account.login_streak},
              {"@mail_day", account.mails.day},
              {"@mail_count", account.mails.count},
              {"@reward_day", account.rewards.day},
              {"@reward_count", account.rewards.count},
              {"@report_day", account.reports.day},
              {"@report_count", account.reports.count},
              {"@history_day", account.histories.day},
              {"@history_bytes", account.histories.count},
              {"@last_ended_run", account.last_ended_run},
              {"@newest_known_girl", account.newest_known_girl}});
}

}  // namespace server
