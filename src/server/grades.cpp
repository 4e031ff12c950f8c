/*
 * Turns total scores into marks by one linear rule, on which the grade counts, the player score
 * and the ranking points all rest. The functions keep no state and work on the span they are
 * handed. Its order matters: the player score reads from the end, and ties between equal totals go
 * to the earlier finish.
 */
#include "server/grades.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"

namespace server {
namespace {

constexpr int lowest_mark = 30;
constexpr int highest_mark = 150;
constexpr int score_per_mark = 1500;
constexpr std::array grade_floors = {100, 90, 80, 70, 60, 50, 40};

constexpr int runs_for_player_score = 5;
constexpr int runs_in_player_score = 10;
constexpr int runs_in_points = 10;

// Counts the floors above the mark, so 100 or more gives 0, 85 gives 2 and anything under 40 gives
// 7. The floors must stay in descending order, as the provisional table starts from the first.
int grade_of(int mark) {
    return static_cast<int>(
        std::count_if(grade_floors.begin(), grade_floors.end(), [&](int floor) { return mark < floor; }));
}

int sum_of_marks(std::span<const Finish> finishes) {
    int sum = 0;
    for (const Finish& finish : finishes) sum += mark_of(finish.total);
    return sum;
}

}  // namespace

int mark_of(int total_score) {
    // A total of 105,000 gives 30 + 70 = 100; from 180,000 on the mark stays at 150.
    return std::clamp(lowest_mark + total_score / score_per_mark, lowest_mark, highest_mark);
}

GradeCounts count_grades(std::span<const Finish> finishes) {
    GradeCounts counts{};
    for (const Finish& finish : finishes) ++counts.at(grade_of(mark_of(finish.total)));
    return counts;
}

std::optional<int> player_score(std::span<const Finish> finishes) {
    if (base::count(finishes) < runs_for_player_score) return std::nullopt;
    const int runs = std::min(base::count(finishes), runs_in_player_score);
    return base::round_int(static_cast<double>(sum_of_marks(finishes.last(runs))) / runs);
}

std::vector<ProvisionalStep> provisional_steps() {
    // The mark that the total would earn if it were spread over the runs needed for a real score.
    constexpr int step = 5;
    std::vector<ProvisionalStep> steps;
    for (int mark = grade_floors.front(); mark >= lowest_mark; mark -= step) {
        // For mark 30 this gives 5 * 1500 * 5 - 1 = 37,499, the last total before five equal runs
        // would each earn 35.
        steps.push_back({(mark + step - lowest_mark) * score_per_mark * runs_for_player_score - 1, mark});
    }
    return steps;
}

std::vector<Finish> best_of_each_period(std::span<const Finish> finishes) {
    std::map<int, Finish> best;
    for (const Finish& finish : finishes) {
        // An insertion that finds the period taken leaves the earlier finish in place, ready to be
        // compared.
        Finish& kept = best.try_emplace(finish.period, finish).first->second;
        if (finish.total > kept.total) kept = finish;
    }
    std::vector<Finish> list;
    for (const auto& [period, finish] : best) list.push_back(finish);
    return list;
}

Standing standing_of(int user, int period, std::span<const Finish> finishes) {
    std::vector<Finish> own;
    std::copy_if(finishes.begin(), finishes.end(), std::back_inserter(own),
                 [&](const Finish& f) { return f.period == period; });
    // Without this, the average would divide by zero and front() would read an empty list.
    if (own.empty()) return {.user = user, .period = period};

    base::stable_sort(own, std::greater(), &Finish::total);
    const int plays = base::count(own);
    const double sum = std::accumulate(own.begin(), own.end(), 0.0,
                                       [](double so_far, const Finish& f) { return so_far + f.total; });
    const GradeCounts grades = count_grades(own);
    return {
        .user = user,
        .period = period,
        .points = sum_of_marks(std::span(own).first(std::min(plays, runs_in_points))),
        .plays = plays,
        .escapes = base::count(own, true, &Finish::escaped),
        .average = base::round_int(sum / plays),
        .best_total = own.front().total,
        .best_run = own.front().run,
        .grades = base::join(std::span(grades).first(grade_floors.size()), " "),
    };
}

}  // namespace server
