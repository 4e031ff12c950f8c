// A field of the protocol is a text, written from a number or a text as base::cat writes it. A record is a
// struct of fields that lists them once, in their order, with FIELDS; these helpers write and read records
// as the lists inside requests and replies hold them.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "base/list.h"
#include "base/text.h"
#include "protocol/lists.h"

namespace protocol {

struct Field {
    std::string text;

    Field() = default;
    template <class Value>
        requires(!std::same_as<std::remove_cvref_t<Value>, Field>)
    Field(const Value& value) : text(base::cat(value)) {}  // NOLINT(google-explicit-constructor)

    bool operator==(const Field&) const = default;
};

template <class Record>
int field_count() {
    return base::count(Record::field_names());
}

// The record as an open list.
template <class Record>
std::string open_record(const Record& record, std::string_view separator = ",") {
    std::string text;
    bool first = true;
    record.visit_fields([&](std::string_view, const Field& field) {
        if (!std::exchange(first, false)) text += separator;
        text += field.text;
    });
    return text;
}

// A missing field is empty, and a field beyond the record's is dropped.
template <class Record>
Record record_of(std::string_view open_list, std::string_view separator = ",") {
    Fields fields = split_open(open_list, separator);
    Record record;
    std::size_t next = 0;
    record.visit_fields([&](std::string_view, Field& field) {
        if (next < fields.size()) field.text = std::move(fields[next]);
        ++next;
    });
    return record;
}

template <class Record>
void append_row(Fields& list, Record row) {
    row.visit_fields([&](std::string_view, Field& field) { list.push_back(std::move(field.text)); });
}

// The rows as a closed list.
template <class Record>
std::string closed_rows(const std::vector<Record>& rows, std::string_view separator = ",") {
    Fields list;
    for (const Record& row : rows) append_row(list, row);
    return join_closed(list, separator);
}

// The rows as an open list.
template <class Record>
std::string open_rows(const std::vector<Record>& rows, std::string_view separator = ",") {
    Fields list;
    for (const Record& row : rows) append_row(list, row);
    return base::join(list, separator);
}

// The complete rows of a list of fields.
template <class Record>
std::vector<Record> rows_in(const Fields& list) {
    std::vector<Record> rows;
    for (Fields& fields : records_of(list, field_count<Record>())) {
        Record& row = rows.emplace_back();
        auto next = fields.begin();
        row.visit_fields([&](std::string_view, Field& field) { field.text = std::move(*next++); });
    }
    return rows;
}

// The complete rows of a closed list.
template <class Record>
std::vector<Record> rows_of(std::string_view list, std::string_view separator = ",") {
    return rows_in<Record>(split_closed(list, separator));
}

// The complete rows of an open list.
template <class Record>
std::vector<Record> open_rows_of(std::string_view list, std::string_view separator = ",") {
    return rows_in<Record>(split_open(list, separator));
}

}  // namespace protocol
