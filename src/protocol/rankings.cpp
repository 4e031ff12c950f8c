/*
 * Writes and reads ranking rows as flat runs of unnamed fields; the row size, the writer and the
 * reader share one test of which fields a ranking carries, so they stay in step.
 */
#include "protocol/rankings.h"

#include "base/list.h"
#include "base/number.h"

namespace protocol {
namespace {

bool carries(std::string_view field, Ranking ranking) {
    return has_part_scores(ranking) || !base::is_one_of(field, "ss", "js", "cs");
}

}  // namespace

bool has_part_scores(Ranking ranking) {
    return ranking == Ranking::total;
}

int ranking_row_size(Ranking ranking) {
    int size = 0;
    // Comes to 11 for the total ranking and 8 for the others.
    for (const std::string_view field : RankingEntry::field_names()) size += carries(field, ranking) ? 1 : 0;
    return size;
}

std::string ranking_key(Ranking ranking) {
    return base::cat("rank", base::code(ranking) + 1);
}

std::string ranking_diary_key(Ranking ranking) {
    return ranking_key(ranking) + "_d";
}

void append_ranking_row(Fields& list, RankingEntry entry, Ranking ranking) {
    entry.visit_fields([&](std::string_view name, Field& field) {
        if (carries(name, ranking)) list.push_back(std::move(field.text));
    });
}

std::vector<RankingEntry> ranking_rows(std::string_view list, Ranking ranking) {
    std::vector<RankingEntry> rows;
    for (Fields& record : records_of(split_closed(list, ","), ranking_row_size(ranking))) {
        RankingEntry& row = rows.emplace_back();
        auto next = record.begin();
        row.visit_fields([&](std::string_view name, Field& field) {
            // The record holds exactly as many fields as pass this test, so next stays inside it;
            // in the survival ranking the eighth goes to date, and ss, js and cs stay empty.
            if (carries(name, ranking)) field.text = std::move(*next++);
        });
    }
    return rows;
}

}  // namespace protocol
