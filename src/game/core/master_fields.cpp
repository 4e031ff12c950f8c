/*
 * Splits a master's text into numbered rows and converts their fields under strict checks. The
 * free functions know only the token or text they are given, so their errors say just what is
 * wrong. `MasterRow::read` catches these and throws them again through `fail`, which adds the
 * master, the record and the field. Code that parses a field by itself should therefore run inside
 * `read`.
 */
#include "game/core/master_fields.h"

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "protocol/lists.h"

namespace core {
namespace {

// Class n goes into bucket n - 1, and class 0 into none, so the highest class equals the number of
// buckets.
constexpr int highest_rarity_class = std::tuple_size_v<RarityBuckets>;
constexpr int highest_toxin_level = 3;

}  // namespace

double real_token(std::string_view token) {
    if (token.empty()) return 0;
    if (const auto number = base::parse_number(token)) return *number;
    throw MalformedField("not a number");
}

int int_token(std::string_view token) {
    return int_token(token, -largest_integer, largest_integer);
}

int int_token(std::string_view token, int lowest, int highest) {
    const double number = real_token(token);
    // Compared as a double, before the conversion, so that a huge number is refused rather than
    // overflowing an int.
    if (number < lowest || number > highest) {
        throw MalformedField(base::cat(number, " is not from ", lowest, " to ", highest));
    }
    return base::to_int(number);
}

Tokens tokens_of(std::string_view text, int group_size) {
    Tokens tokens = protocol::split_open(text, " ");
    if (base::count(tokens) % group_size != 0) {
        throw MalformedField(base::cat("its values do not come in groups of ", group_size));
    }
    return tokens;
}

std::vector<std::string> parts_of(std::string_view text, int count) {
    // An empty text stands for `count` empty parts, and so is not refused for having too few.
    if (text.empty()) return std::vector<std::string>(count);
    auto parts = base::split(text, "/");
    if (base::count(parts) != count) throw MalformedField(base::cat("it needs ", count, " parts"));
    return parts;
}

// `master_` is only a view, so the name passed in must outlive the row; a string literal does.
MasterRow::MasterRow(std::string_view master, int id, std::vector<std::string> fields)
    : master_(master), id_(id), fields_(std::move(fields)) {}

double MasterRow::real(int field) const {
    return read(field, real_token);
}

int MasterRow::integer(int field) const {
    return integer(field, -largest_integer, largest_integer);
}

int MasterRow::integer(int field, int lowest, int highest) const {
    return read(field, [=](std::string_view token) { return int_token(token, lowest, highest); });
}

std::vector<int> MasterRow::integers(int field, int count) const {
    // An empty field skips the count and gets its zeros below. With the default group size of 1,
    // `tokens_of` has no group error to throw, so it needs no `read` around it.
    if (has(field) && base::count(tokens_of(text(field))) != count) {
        fail(field, base::cat("it needs ", count, " values"));
    }
    return leading_integers(field, count);
}

std::vector<int> MasterRow::leading_integers(int field, int count) const {
    return read(field, [count](std::string_view list) {
        std::vector<int> values;
        for (const std::string& token : tokens_of(list)) values.push_back(int_token(token));
        // Must precede the resize, which would silently drop the surplus. With a count of 4, "4 5"
        // becomes 4, 5, 0, 0.
        if (base::count(values) > count) throw MalformedField(base::cat("it has over ", count, " values"));
        values.resize(count);
        return values;
    });
}

SpecialTerrain MasterRow::special_terrain(int field) const {
    const SpecialTerrain special{integer(field)};
    if (special != SpecialTerrain::none && !BySpecialTerrain<int>::has(special)) {
        fail(field, "not a special terrain");
    }
    return special;
}

Toxins MasterRow::toxins(int field) const {
    const auto values = integers(field, 4);
    // A level counts only with a chance above 0: the values 0 2 30 1 give 毒lv 0 and 幻覚lv 1. The
    // range is checked first, so a bad level is refused even when its chance is 0.
    const auto level_with = [&](int percent, int level) {
        if (percent < 0 || level < 0 || level > highest_toxin_level) fail(field, "a value is out of range");
        return percent > 0 ? level : 0;
    };
    return {.毒p = values[0],
            .毒lv = level_with(values[0], values[1]),
            .幻覚p = values[2],
            .幻覚lv = level_with(values[2], values[3])};
}

std::vector<int> MasterRow::rarity_classes(int field, int count) const {
    auto classes = integers(field, count);
    for (const int rarity : classes) {
        if (rarity < 0 || rarity > highest_rarity_class) fail(field, "a rarity class is not from 0 to 5");
    }
    return classes;
}

// The result reads like "item 12, field 32: not a number".
void MasterRow::fail(int field, std::string_view problem) const {
    throw MalformedField(base::cat(master_, " ", id_, ", field ", field, ": ", problem));
}

std::vector<MasterRow> rows_of(std::string_view master, std::string_view text, std::string_view separator,
                               int record_size) {
    const auto fields = protocol::split_closed(text, separator);
    std::vector<MasterRow> rows;
    for (auto& record : protocol::records_of(fields, record_size)) {
        // Ids are positions counted from 1, and holes count too.
        rows.emplace_back(master, base::count(rows) + 1, std::move(record));
    }
    const int left_over = base::count(fields) % record_size;
    // With 100 fields and records of 49, 2 are left over, and the report names field 2 of the
    // record after the last. A text without its closing separator, such as an empty one, is
    // refused even if the count comes out even.
    if (left_over != 0 || !text.ends_with(separator)) {
        MasterRow(master, base::count(rows) + 1, {}).fail(left_over, "the text breaks off");
    }
    return rows;
}

}  // namespace core
