// The tables of the server's database and their columns, listed once for both databases: each writes
// their types in its own words (dialect.h). Each column, index and table says the step of the schema's
// history that brought it (schema.cpp), so that a database from before is brought up to date by adding
// what came later. A column that comes later goes at the end of its table, as it does in one from before.
#pragma once

#include <string_view>
#include <vector>

namespace server {

enum class Kind {
    serial,   // a key that the database numbers and never gives twice
    row_id,   // a key that the database numbers, which may be given again after the highest is removed
    integer,  // 32 bits
    big,      // 64 bits
    text,
    bytes,
};

struct Column {
    std::string_view name;
    Kind kind = Kind::integer;
    std::string_view constraints = {};  // such as "NOT NULL"
    int since = 1;
};

struct Index {
    std::string_view name;
    std::vector<std::string_view> columns;  // each a name, and " DESC" after one that descends
    int since = 1;
};

struct Table {
    std::string_view name;
    std::vector<Column> columns;
    std::vector<std::string_view> primary_key = {};  // when it is not one column's
    std::vector<Index> indexes = {};
    int since = 1;
};

// In an order that keeps every reference.
const std::vector<Table>& schema_tables();

}  // namespace server
