/*
 * Turns a time into local calendar numbers and finds its ranking period by comparing zero-padded
 * stamps as text.
 */
#include "server/calendar.h"

#include <fmt/core.h>

#include <chrono>

#include "base/list.h"

namespace server {

Moment moment_at(std::int64_t time, const settings::Server& settings) {
    using namespace std::chrono;
    const sys_seconds local = sys_seconds(seconds(time)) + hours(settings.utc_offset_hours);
    // Rounds down, so that times before 1970 also fall on the right day.
    const sys_days day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss clock(local - day);

    Moment moment{
        .time = time,
        .day = static_cast<int>(day.time_since_epoch().count()),
        .date =
            int(date.year()) * 10000 + static_cast<int>(unsigned(date.month()) * 100 + unsigned(date.day())),
        .clock = static_cast<int>(clock.hours().count() * 100 + clock.minutes().count()),
    };
    const std::string stamp = fmt::format("{:08}{:04}", moment.date, moment.clock);
    // Starts at index 1, the second period, whose start moves the count to 2 once reached. The
    // starts must be in ascending order, as the first later one ends the search.
    while (base::has_index(settings.periods, moment.period) &&
           settings.periods[moment.period].start <= stamp) {
        ++moment.period;
    }
    return moment;
}

std::string first_day_of(int period, const settings::Server& settings) {
    // Throws std::out_of_range for a period that is not in the list.
    return settings.periods.at(period - 1).start.substr(0, 8);
}

}  // namespace server
