/*
 * Builds the averages of typical play from one sample of up to 500 stored runs, or hands back the
 * authored values when the sample is too small. The result begins as a copy of the authored
 * averages, so whatever the sample cannot support keeps its authored value. The escape day comes
 * last, since working it out thins the sample.
 */
#include "server/population.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"

namespace server {
namespace {

constexpr int sample_size = 500;
constexpr int fewest_runs = 200;
constexpr int fewest_escapes = 30;
constexpr int fewest_days = 10;  // a shorter run says little about growth

// The caller must pass at least one run, as the sum is divided by their number.
template <class Value>
double average(const std::vector<PastRun>& runs, Value value_of) {
    double sum = 0;
    for (const PastRun& past : runs) sum += value_of(past.run, past.result);
    return base::round_half_up(100 * sum / base::count(runs)) / 100;
}

}  // namespace

content::Averages population_averages(Store& store, const content::Averages& authored, int date) {
    std::vector<PastRun> runs = store.latest_ranked(fewest_days, date, sample_size);
    if (base::count(runs) < fewest_runs) return authored;

    content::Averages averages = authored;
    for (int i = 0; i < base::count(averages.maxima); ++i) {
        // The cast keeps fractions: from 20 to 35 in 10 days is 1.5 a day, not 1.
        averages.growth_per_day[i] = average(runs, [&](const Run& run, const Result& result) {
            return static_cast<double>(result.abilities[i] - run.abilities[i]) / result.days;
        });
        // The radar chart divides by the average, and by its distance from the highest value.
        averages.maxima[i] = std::max(
            1.0, average(runs, [&](const Run&, const Result& result) { return result.abilities[i]; }));
        // With an average of 40 this starts at 41, so the distance is at least 1 even when all
        // runs are equal.
        averages.highest[i] = averages.maxima[i] + 1;
        for (const PastRun& past : runs) {
            averages.highest[i] = std::max<double>(averages.highest[i], past.result.abilities[i]);
        }
    }
    averages.heroine_score = average(runs, [](const Run&, const Result& result) {
        return static_cast<double>(result.scores.heroine) / result.days;
    });

    std::erase_if(runs, [](const PastRun& past) { return !past.result.escaped(); });
    if (base::count(runs) >= fewest_escapes) {
        averages.escape_day = average(runs, [](const Run&, const Result& result) { return result.days; });
    }
    return averages;
}

}  // namespace server
