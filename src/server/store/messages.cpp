/*
 * Keeps the mails and reports that players send, and hands each answer to a mail over once. A mail
 * starts unanswered, answer_mail() gives it a text and points, and take_answers() marks it
 * delivered. Reports are only stored and read.
 */
#include "base/text.h"
#include "server/store/rows.h"

namespace server {
namespace {

Message report_from(const base::SqlRow& row) {
    return {row["id"].as_int(), row["user"].as_int(), row["time"].integer(), row["text"].text()};
}

Message mail_from(const base::SqlRow& row) {
    Message mail = report_from(row);
    if (!row["answer"].is_null()) mail.answer = row["answer"].text();
    mail.points = row["points"].as_int();
    return mail;
}

}  // namespace

void Store::add_mail(int user, std::int64_t time, std::string_view text) {
    db_->run("INSERT INTO mails(\"user\", time, text) VALUES(@user, @time, @text)",
             {{"@user", user}, {"@time", time}, {"@text", text}});
}

std::vector<Message> Store::mails() {
    return all_of(db_->run("SELECT * FROM mails ORDER BY id"), mail_from);
}

bool Store::answer_mail(int id, std::string_view answer, int points) {
    // The mail's id does not tell whose it is, so the notes on all accounts go; otherwise
    // take_answers() later in this transaction could miss the new answer.
    without_answers_.clear();
    const std::string sql =
        base::cat("SELECT 1 FROM mails WHERE id = @id AND answer IS NULL", db_->for_update());
    // Empty for an unknown id as well as for a mail already answered, so a first answer is never
    // overwritten.
    if (db_->run(sql, {{"@id", id}}).empty()) return false;
    db_->run("UPDATE mails SET answer = @answer, points = @points WHERE id = @id",
             {{"@id", id}, {"@answer", answer}, {"@points", points}});
    return true;
}

MailAnswers Store::take_answers(int user) {
    // When this transaction found the account, it had none.
    if (without_answers_.contains(user)) return {};
    // Locked, so that two launches at once cannot both take them.
    const auto rows = db_->run(
        base::cat(
            "SELECT * FROM mails WHERE \"user\" = @user AND delivered = 0 AND answer IS NOT NULL ORDER BY id",
            db_->for_update()),
        {{"@user", user}});
    // Two answers worth 5 and 10 points give two texts and 15 points. The points are only summed
    // here, not added to the account. If the transaction rolls back, the marks go too and the
    // answers wait for the next call.
    MailAnswers answers;
    for (const Message& mail : all_of(rows, mail_from)) {
        answers.texts.push_back(mail.answer.value_or(""));
        answers.points += mail.points;
        db_->run("UPDATE mails SET delivered = 1 WHERE id = @id", {{"@id", mail.id}});
    }
    return answers;
}

void Store::add_report(int user, std::int64_t time, std::string_view text) {
    db_->run("INSERT INTO reports(\"user\", time, text) VALUES(@user, @time, @text)",
             {{"@user", user}, {"@time", time}, {"@text", text}});
}

// Cuts each text to its first `characters` characters; find_report() gives it whole.
std::vector<Message> Store::reports(int characters) {
    return all_of(
        db_->run("SELECT id, \"user\", time, substr(text, 1, @characters) AS text FROM reports ORDER BY id",
                 {{"@characters", characters}}),
        report_from);
}

std::optional<Message> Store::find_report(int id) {
    return first_of(db_->run("SELECT * FROM reports WHERE id = @id", {{"@id", id}}), report_from);
}

}  // namespace server
