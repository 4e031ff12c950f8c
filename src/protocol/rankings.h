// The rows of the four score rankings in a reply: `rank1` (the total score), `rank2` (survival), `rank3`
// (heroine-ness) and `rank4` (clear speed), each a closed list by ",". The diary of a row is the element
// at its place in `rank1_d` to `rank4_d`. Only the total-score ranking carries the three part scores.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/lists.h"
#include "protocol/records.h"

namespace protocol {

// Counted from 0, in the order of the keys.
enum class Ranking { total, survival, heroine, speed };

struct RankingEntry {
    Field run;  // the run's number
    Field score;
    Field name;
    Field result;  // the end code
    Field day;
    Field club;
    Field title;
    Field ss;  // the part scores
    Field js;
    Field cs;
    Field date;  // yyyymmdd
    FIELDS(run, score, name, result, day, club, title, ss, js, cs, date)
};

bool has_part_scores(Ranking ranking);
int ranking_row_size(Ranking ranking);

std::string ranking_key(Ranking ranking);
std::string ranking_diary_key(Ranking ranking);

// Appends the row's fields, those that the ranking carries, to the list.
void append_ranking_row(Fields& list, RankingEntry entry, Ranking ranking);

// The complete rows of a list; an incomplete last one is dropped.
std::vector<RankingEntry> ranking_rows(std::string_view list, Ranking ranking);

}  // namespace protocol
