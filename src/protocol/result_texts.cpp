#include "protocol/result_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string_view>

#include "base/list.h"
#include "base/text.h"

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

// The keys of a record as the game stores them: the kind and the kind as recorded, then the place, the
// day, the hour, the minute and what the kind carries.
constexpr std::array<std::string_view, 2> kind_keys = {"a", "a_id2"};
constexpr std::array<std::string_view, 18> number_keys = {"g", "d",    "t",      "h",      "id",       "type",
                                                          "r", "feel", "num",    "w",      "時間帯id", "地点",
                                                          "e", "b",    "bed_id", "she_id", "name_no",  "量"};
constexpr std::size_t longest_value = 16;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_kind(std::string_view value) {
    const auto is_code = [](char c) { return (c >= 'a' && c <= 'z') || is_digit(c) || c == '_'; };
    return !value.empty() && value.size() <= longest_value && base::all_of(value, is_code);
}

// Written in its shortest form: "12", "-1", "41.25".
bool is_number(std::string_view value) {
    if (value.starts_with('-')) value.remove_prefix(1);
    const std::size_t point = value.find('.');
    const std::string_view whole = value.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "1" : value.substr(point + 1);
    return value.size() < longest_value && !whole.empty() && !fraction.empty() &&
           base::all_of(whole, is_digit) && base::all_of(fraction, is_digit);
}

bool is_record(std::string_view record) {
    const std::vector<std::string> pieces = base::split(record, "#");
    if (pieces.size() % 2 != 0) return false;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        const std::string_view key = pieces[i];
        const std::string_view value = pieces[i + 1];
        if (!seen.insert(key).second) return false;
        const bool is_good = base::contains(kind_keys, key)     ? is_kind(value)
                             : base::contains(number_keys, key) ? is_number(value)
                                                                : false;
        if (!is_good) return false;
    }
    return true;
}

// Honest runs of 10 to 200 days wrote 1.8 to 3.9 KB, 30 to 160 bytes a day: a result refused for its
// history would be lost to its player, so the room is ample.
constexpr std::size_t history_at_the_end = 8 * 1024;
constexpr std::size_t history_a_day = 128;

}  // namespace

std::size_t longest_diary(int days) {
    // Records are joined by a blank.
    return most_diary_records * (longest_record(days) + 1) - 1;
}

bool is_diary(std::string_view text, int days) {
    if (text.empty()) return true;
    if (text.size() > longest_diary(days)) return false;
    const std::vector<std::string> records = base::split(text, " ");
    return base::count(records) <= most_diary_records && base::all_of(records, is_record);
}

std::size_t longest_history(int days) {
    const auto growth = static_cast<std::size_t>(std::max(days, 0)) * history_a_day;
    return std::min(longest_report, history_at_the_end + growth);
}

}  // namespace protocol
