// How long the free texts of a finished run and of a problem report can be when the game writes them.
// The server refuses anything longer, so that nobody can make it keep, or send to every player, more
// than an honest game would.
#pragma once

#include <cstddef>
#include <string_view>

namespace protocol {

// A diary keeps at most this many records of the run's log.
constexpr int most_diary_records = 20;

// The longest diary (its stored text, in bytes) of a run that lasted `days` days.
std::size_t longest_diary(int days);

// Whether a text is a diary as the game writes one for a run of `days` days: no longer than that, and made
// of records of the keys that the game writes, each with a number, or the code of a kind of record.
bool is_diary(std::string_view text, int days);

// The longest problem report. Most of it is the game's state, whose lists have limits of their own; what
// grows is the run's diagnostic history, which a report holds whole. Runs of a hundred or two hundred
// days write reports of 8 to 15 KB.
constexpr std::size_t longest_report = 64 * 1024;

// The longest diagnostic history of a run of `days` days: the lines written at the end (about 1 KB), and
// a few short lines a day as she sleeps well, gains much at once, finds rare things and changes her plans
// (which costs heart points), with room to spare. Never longer than a report, which holds it whole.
std::size_t longest_history(int days);

}  // namespace protocol
