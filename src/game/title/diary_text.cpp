/*
 * Writes diary records as compact text and reads them back. Both directions walk a record through
 * visit_fields, so the field names come from one place, and short_keys abbreviates some of them in
 * the text. The overloads of value_text and read_value convert each value by its type. Keys that
 * match no field are kept in other_keys and written out again.
 */
#include "game/title/diary_text.h"

#include <array>
#include <utility>

#include "base/number.h"
#include "base/text.h"

namespace title {
namespace {

// Stored texts contain these short keys. After a change to one, the old key would no longer reach
// its field and would land in other_keys.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> short_keys{{
    {"時間", "t"},
    {"day", "d"},
    {"geo", "g"},
    {"分換算", "h"},
    {"a_id", "a"},
    {"weather", "w"},
    {"reason", "r"},
    {"動物id", "e"},
    {"武器id", "b"},
}};

std::string_view stored_key(std::string_view field) {
    for (const auto& [name, key] : short_keys) {
        if (name == field) return key;
    }
    return field;
}

// An absent value has the empty text, and is left out of its record.
template <class Value>
std::string value_text(const Value& value) {
    return base::cat(value);
}
std::string value_text(Terrain value) {
    // Written as a number, which read_value casts back to a Terrain.
    return base::cat(base::code(value));
}
template <class Value>
std::string value_text(const std::optional<Value>& value) {
    return value ? value_text(*value) : "";
}

void read_value(std::string_view text, std::string& value) {
    value = text;
}
void read_value(std::string_view text, int& value) {
    value = base::to_int(text);
}
void read_value(std::string_view text, double& value) {
    value = base::to_number(text);
}
void read_value(std::string_view text, Terrain& value) {
    value = static_cast<Terrain>(base::to_int(text));
}
template <class Value>
void read_value(std::string_view text, std::optional<Value>& value) {
    // emplace makes the optional hold a value first, which the overload for the inner type then
    // fills.
    read_value(text, value.emplace());
}

std::string record_text(const DiaryActionRecord& record) {
    std::vector<std::string> pairs;
    record.visit_fields([&](std::string_view name, const auto& value) {
        const std::string text = value_text(value);
        // Only empty text is dropped, so a zero is still written. A record with nothing but day 3
        // becomes "d#3".
        if (!text.empty()) pairs.push_back(base::cat(stored_key(name), "#", text));
    });
    for (const auto& [key, text] : record.other_keys) pairs.push_back(base::cat(key, "#", text));
    return base::join(pairs, "#");
}

DiaryActionRecord read_record(std::string_view text) {
    DiaryActionRecord record;
    const auto pieces = base::split(text, "#");
    // Steps by key and value; a last key without a value, like the w in "d#3#w", is ignored.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        bool known = false;
        record.visit_fields([&](std::string_view name, auto& value) {
            // Takes the full name as well as the short key, so "day#3" reads like "d#3".
            if (pieces[i] != stored_key(name) && pieces[i] != name) return;
            read_value(pieces[i + 1], value);
            known = true;
        });
        if (!known) record.other_keys[pieces[i]] = pieces[i + 1];
    }
    return record;
}

}  // namespace

std::string 保存用diaryデータ生成(const std::vector<DiaryActionRecord>& diary) {
    std::vector<std::string> records;
    for (const DiaryActionRecord& record : diary) records.push_back(record_text(record));
    return base::join(records, " ");
}

std::vector<DiaryActionRecord> diary変換(std::string_view text) {
    std::vector<DiaryActionRecord> diary;
    // These texts give an empty diary rather than one with a blank record.
    if (text.empty() || text.starts_with(' ') || text == "undefined") return diary;
    for (const std::string& record : base::split(text, " ")) diary.push_back(read_record(record));
    return diary;
}

}  // namespace title
