// The tally counts each period's ranked results by their totals, in bands of 1, 64 and 4096 points, so that
// finding a rank reads a few hundred rows at most, however many results there are. Band `band` of shift
// `shift` counts the results whose total, shifted right by so many bits, is `band`. The database keeps it
// true by triggers, which each dialect writes from these; changing the bands needs a new schema version
// that counts the results again.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace server::tally {

inline constexpr std::array<int, 3> shifts = {0, 6, 12};  // the narrowest first
inline constexpr int widest = shifts.back();

// SQL for the band of `total` (an SQL expression) at `shift`.
std::string band_of(std::string_view total, int shift);

// SQL for a result's rank: 1 and the results of its period that are ahead of it, those of higher totals and
// those of equal ones from runs started before. Each argument is an SQL expression.
std::string rank(std::string_view period, std::string_view total, std::string_view run);

// The rows of the tally of all the results, as (period, shift, band, count).
std::string counted_anew();

}  // namespace server::tally
