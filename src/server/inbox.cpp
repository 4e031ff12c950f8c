/*
 * Turns stored mails and reports into text for the operator, and records the answer to a mail.
 * What players wrote passes through printable on its way out: by way of line_of in the list,
 * directly in whole_report. Nothing is kept here between calls; the Store passed in holds the
 * state.
 */
#include "server/inbox.h"

#include <fmt/core.h>

#include "base/text.h"
#include "server/calendar.h"

namespace server {
namespace {

constexpr int report_preview = 60;

// Players wrote this, and a control character could command the operator's terminal.
std::string printable(std::string_view text) {
    // Decoded first, because bytes from 0x80 to 0x9F also occur inside ordinary UTF-8 characters,
    // where they are no controls.
    std::u32string characters = base::decode_utf8(text);
    for (char32_t& c : characters) {
        if ((c < U' ' && c != U'\n') || (c >= 0x7f && c < 0xa0)) c = U' ';
    }
    return base::encode_utf8(characters);
}

std::string line_of(std::string_view kind, const Message& message, const settings::Server& settings) {
    const Moment sent = moment_at(message.time, settings);
    // The clock holds hours times 100 plus minutes, so 905 prints as 09:05.
    std::string line = fmt::format("{} {}  {} {:02}:{:02}  user {}  {}", kind, message.id, sent.date,
                                   sent.clock / 100, sent.clock % 100, message.user, message.text);
    if (message.answer) line += fmt::format("  [answered, {} points: {}]", message.points, *message.answer);
    // printable keeps line breaks, which whole_report needs; here they become spaces, so that each
    // message stays on one line.
    return base::replace_all(printable(line), "\n", " ") + "\n";
}

}  // namespace

std::string list_inbox(Store& store, const settings::Server& settings) {
    std::string lines;
    for (const Message& mail : store.mails()) lines += line_of("mail", mail, settings);
    for (const Message& report : store.reports(report_preview)) lines += line_of("report", report, settings);
    return lines;
}

std::string whole_report(Store& store, int id) {
    const std::optional<Message> report = store.find_report(id);
    if (!report) throw std::runtime_error(base::cat("there is no report ", id));
    return printable(report->text) + "\n";
}

void answer_mail(Store& store, int id, const std::string& text, int points) {
    // Checked before the transaction, so a refused text never reaches the store.
    if (text.empty() || !base::is_valid_utf8(text))
        throw std::runtime_error("an answer needs a text in UTF-8");
    // In a transaction, so that of two answers at once, the second finds the mail answered.
    bool is_answered = false;
    store.transaction([&] {
        // Answers travel in a comma-separated list.
        is_answered = store.answer_mail(id, base::replace_all(text, ",", "，"), points);
    });
    if (!is_answered) {
        throw std::runtime_error(base::cat("there is no unanswered mail ", id));
    }
}

}  // namespace server
