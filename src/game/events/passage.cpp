/*
 * Turns a passage of prose into script pages and gathers what belongs in the action log. `narrate`
 * takes the passage line by line, reads the marks, and has `fill_in` replace the placeholders; the
 * public functions choose how much is logged.
 */
#include "game/events/passage.h"

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/events/backlog.h"

namespace events {
namespace {

// Cuts the prefix off only on a match, so the caller can try one mark after another on the same
// text.
bool skip_prefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string fill_in(std::string_view line, const std::string& name, const Inserts& inserts,
                    std::size_t& next) {
    std::string text;
    while (!line.empty()) {
        if (skip_prefix(line, "{name}")) {
            text += name;
        } else if (skip_prefix(line, "{}")) {
            // `next` belongs to the whole passage, so the second {} takes the second insert even
            // on a later line. Too few inserts make `at` throw. Inserted text is not scanned
            // again, so braces in it stay as they are.
            text += inserts.at(next++);
        } else {
            text += line.front();
            line.remove_prefix(1);
        }
    }
    return text;
}

enum class Logging { marked_lines, everything };

Script narrate(GameRoot& g, Passage passage, const Inserts& inserts, Logging logging) {
    Script script;
    std::string log;
    std::size_t next_insert = 0;
    for (std::string_view line : base::split(passage, "\n")) {
        while (line.starts_with(' ')) line.remove_prefix(1);
        // Compared after the leading spaces are gone, so an indented @ still breaks the page. It
        // adds nothing to the log.
        if (line == "@") {
            script.page_break();
            continue;
        }
        // The mark is cut off in both modes, so it never shows on screen.
        const bool marked = skip_prefix(line, "+ ");
        const std::string text = fill_in(line, g.名前, inserts, next_insert);
        script.say(text);
        if (marked || logging == Logging::everything) log += text;
    }
    // Logged once after the loop, which makes one entry of all the lines; a passage without marked
    // lines adds none.
    if (!log.empty()) add_backlog(g, log);
    return script;
}

}  // namespace

Script tell(GameRoot& g, Passage passage, const Inserts& inserts) {
    return narrate(g, passage, inserts, Logging::marked_lines);
}

Script tell_and_log(GameRoot& g, Passage passage, const Inserts& inserts) {
    return narrate(g, passage, inserts, Logging::everything);
}

Script remark(GameRoot& g, Passage passage) {
    return Script{}.page_break().append(tell_and_log(g, passage)).page_break();
}

}  // namespace events
