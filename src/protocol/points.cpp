/*
 * Turns a run's total score into points through a table of score bands, and days in a row into a
 * bonus.
 */
#include "protocol/points.h"

#include <algorithm>
#include <array>

#include "base/number.h"

namespace protocol {
namespace {

struct Band {
    int above;
    int points;
    double score_per_point;
};

constexpr int least_points = 25;
// Highest threshold first, because the first band that the score exceeds is taken: 15000 gives 400
// + 5000 / 100 = 450.
constexpr std::array<Band, 5> bands = {{
    {30000, 600, 200},
    {20000, 500, 100},
    {10000, 400, 100},
    {1000, 200, 45},
    {100, least_points, 6},
}};

int points_for_score(int total_score) {
    for (const Band& band : bands) {
        if (total_score > band.above) {
            return band.points + base::ceil_int((total_score - band.above) / band.score_per_point);
        }
    }
    return least_points;
}

}  // namespace

int points_for_run(int total_score, bool escaped, int days) {
    int points = points_for_score(total_score);
    // A consolation for a death that was not thrown away in the first days.
    if (!escaped && days >= 5) points = base::to_int(points * 1.2);
    // The cap comes before the halving, so 500 is the most; the least, 25, rounds up to 13.
    return base::ceil_int(std::min(points, 1000) / 2.0);
}

int login_bonus(int days_in_a_row) {
    return 20 * std::clamp(days_in_a_row, 0, 20);
}

}  // namespace protocol
