#include "protocol/result_texts.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace protocol {
namespace {

constexpr std::int64_t minutes_per_day = 24 * 60;

std::size_t digits(std::int64_t number) {
    std::size_t count = 1;
    for (; number >= 10; number /= 10) ++count;
    return count;
}

// The longest kind of record with what it carries: an illness, its kind folded into "di" and kept whole
// beside it, with the weather and the time of day. The others carry an id or two of at most four digits
// (a sleep: the bed and the shelter), or a drink of two decimals.
constexpr std::string_view longest_kind = "a#di#a_id2#di_co#w#3#時間帯id#2";

// Every record has its place and time as well: the terrain, the day, the hour and the minute of the run.
// A record may be stamped a little ahead, as a sleep is with the time she wakes, so on the day after the
// last.
std::size_t longest_record(int days) {
    const std::int64_t last_day = std::max(days, 0) + std::int64_t{1};
    const std::size_t place = std::string_view("#g#5").size();
    const std::size_t day = std::string_view("#d#").size() + digits(last_day);
    const std::size_t hour = std::string_view("#t#23").size();
    const std::size_t minute = std::string_view("#h#").size() + digits((last_day + 1) * minutes_per_day - 1);
    return longest_kind.size() + place + day + hour + minute;
}

constexpr std::size_t history_at_the_end = 4 * 1024;
constexpr std::size_t history_a_day = 64;

}  // namespace

std::size_t longest_diary(int days) {
    // Records are joined by a blank.
    return most_diary_records * (longest_record(days) + 1) - 1;
}

std::size_t longest_history(int days) {
    const auto growth = static_cast<std::size_t>(std::max(days, 0)) * history_a_day;
    return std::min(longest_report, history_at_the_end + growth);
}

}  // namespace protocol
