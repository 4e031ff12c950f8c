// Turns rows into records, for the queries of more than one file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql_value.h"
#include "server/store/dialect.h"
#include "server/store/store.h"

namespace server {

template <class Record>
std::vector<Record> all_of(const std::vector<base::SqlRow>& rows, Record (*from)(const base::SqlRow&)) {
    std::vector<Record> records;
    records.reserve(rows.size());
    for (const base::SqlRow& row : rows) records.push_back(from(row));
    return records;
}

template <class Record>
std::optional<Record> first_of(const std::vector<base::SqlRow>& rows, Record (*from)(const base::SqlRow&)) {
    if (rows.empty()) return std::nullopt;
    return from(rows.front());
}

inline LiveEntry live_entry_from(const base::SqlRow& row) {
    return {row["run"].as_int(), row["total"].as_int()};
}

inline Scores scores_from(const base::SqlRow& row) {
    return {row["total"].as_int(), row["survival"].as_int(), row["heroine"].as_int(), row["speed"].as_int()};
}

// The rows of Dialect::own_finishes_query.
OwnFinishes own_finishes_from(const std::vector<base::SqlRow>& rows);

inline std::string full_name_from(const base::SqlRow& row) {
    return Run{.family_name = row["family_name"].text(), .given_name = row["given_name"].text()}.full_name();
}

}  // namespace server
