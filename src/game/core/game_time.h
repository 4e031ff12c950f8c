// Arithmetic on the game's clock. Times are compared as absolute minutes, and day 1 starts at minute 1440.
#pragma once

#include "game/core/state/codes.h"

struct GameRoot;

namespace core {

inline constexpr int minutes_per_hour = 60;
inline constexpr int hours_per_day = 24;
inline constexpr int minutes_per_day = minutes_per_hour * hours_per_day;

constexpr int 日時分を分に(int day, int hour, int minute) {
    return day * minutes_per_day + hour * minutes_per_hour + minute;
}

constexpr int 日時分を分に(const TimeTriplet& time) {
    return 日時分を分に(time.day, time.hour, time.minute);
}

// A negative total stays in the minutes.
TimeTriplet 分を日時分に(int total);

// The clock `minutes` from now. Going back borrows nothing, so the minute may come out negative.
TimeTriplet 日時分算出(const GameRoot& g, int minutes);

// The clock in absolute minutes.
int now_minutes(const GameRoot& g);

}  // namespace core
