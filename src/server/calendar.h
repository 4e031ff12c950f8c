// Dates as the replies write them, in the server's time zone, and the ranking period that they fall in.
#pragma once

#include <cstdint>
#include <string>

#include "settings/settings.h"

namespace server {

struct Moment {
    std::int64_t time = 0;  // seconds since 1970
    int day = 0;            // days since 1970
    int date = 0;           // yyyymmdd
    int clock = 0;          // hhmm
    int period = 1;         // counted from 1; the first one also covers all time before its start
};

Moment moment_at(std::int64_t time, const settings::Server& settings);

// The first day of a period, as yyyymmdd.
std::string first_day_of(int period, const settings::Server& settings);

}  // namespace server
