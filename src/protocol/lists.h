// The lists inside a reply's values. A closed list ends every element with the separator; an open one
// has separators only between them. A record list holds records of a fixed size one after another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace protocol {

using Fields = std::vector<std::string>;

// Drops the piece after the last separator.
Fields split_closed(std::string_view text, std::string_view separator);

// An empty text is an empty list.
Fields split_open(std::string_view text, std::string_view separator);

// Ignores an incomplete last record.
std::vector<Fields> records_of(const Fields& fields, int record_size);

template <class List>
std::string join_closed(const List& elements, std::string_view separator) {
    return elements.empty() ? std::string() : base::cat(base::join(elements, separator), separator);
}

// Texts and numbers as fields: fields(usr_id, name, 1).
template <class... Values>
Fields fields(const Values&... values) {
    return {base::cat(values)...};
}

}  // namespace protocol
