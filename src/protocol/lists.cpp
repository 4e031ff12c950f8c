/*
 * Cuts a list's text into fields and groups fields into records purely by position.
 */
#include "protocol/lists.h"

namespace protocol {

Fields split_closed(std::string_view text, std::string_view separator) {
    Fields elements = base::split(text, separator);
    elements.pop_back();
    return elements;
}

Fields split_open(std::string_view text, std::string_view separator) {
    return text.empty() ? Fields() : base::split(text, separator);
}

std::vector<Fields> records_of(const Fields& fields, int record_size) {
    std::vector<Fields> records;
    // Seven fields at a size of 3 give two records; the size must be above 0, or start never
    // advances.
    for (auto start = fields.begin(); fields.end() - start >= record_size; start += record_size) {
        records.emplace_back(start, start + record_size);
    }
    return records;
}

}  // namespace protocol
