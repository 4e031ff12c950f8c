// How results become marks, grades, the player score and the points of the good-player ranking.
// A mark depends on the run alone, so it means the same offline as on a busy server.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "server/records.h"

namespace server {

// From 30 to 150. The grades start at 100 (S), 90 (A), and so on down to 40 (F); less is G.
int mark_of(int total_score);

GradeCounts count_grades(std::span<const Finish> finishes);

// The average mark of the latest runs, or nothing while there are too few.
std::optional<int> player_score(std::span<const Finish> finishes);

// Until then the game looks its player's lifetime total up in this table, highest step first.
struct ProvisionalStep {
    int up_to_total = 0;
    int player_score = 0;
};
std::vector<ProvisionalStep> provisional_steps();

// The best result of each period that has one, oldest period first.
std::vector<Finish> best_of_each_period(std::span<const Finish> finishes);

Standing standing_of(int user, int period, std::span<const Finish> finishes);

}  // namespace server
