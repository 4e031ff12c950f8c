/*
 * Converts between clock triplets and absolute minutes, carrying surplus minutes into hours and
 * days.
 */
#include "game/core/game_time.h"

#include "game/core/game_root.h"

namespace core {
namespace {

// Day 1, 23:90 gives 24 hours, hence day 2, 0:30. With fewer than 60 minutes the time is returned
// untouched, so the hour must already be in range.
TimeTriplet carry_minutes(TimeTriplet time) {
    if (time.minute < minutes_per_hour) return time;
    const int hours = time.hour + time.minute / minutes_per_hour;
    return {time.day + hours / hours_per_day, hours % hours_per_day, time.minute % minutes_per_hour};
}

}  // namespace

TimeTriplet 分を日時分に(int total) {
    return carry_minutes({0, 0, total});
}

TimeTriplet 日時分算出(const GameRoot& g, int minutes) {
    return carry_minutes({g.日数, g.時間, g.分 + minutes});
}

int now_minutes(const GameRoot& g) {
    return 日時分を分に(g.日数, g.時間, g.分);
}

}  // namespace core
