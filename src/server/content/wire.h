// Writes the island in the positional records that the game reads from the start-up reply.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/text.h"
#include "server/content/island.h"

namespace server::content {

Content to_content(const Island& island);

std::string item_master(const std::map<int, Item>& items);
std::string animal_master(const std::map<int, Animal>& animals);

// Texts and numbers with a blank between each two: the list form inside a field.
template <class... Values>
std::string spaced(const Values&... values) {
    return base::join(std::array{base::cat(values)...}, " ");
}

std::string spaced_pairs(const std::vector<Amount>& amounts);
std::string afflictions_field(const Affliction& poison, const Affliction& hallucination);

// The records of ids 1 to the highest, each field followed by the separator. A record with "x" in
// its second field stands for an id that is not in use.
template <class Entry, class Record>
std::string master(const std::map<int, Entry>& entries, Record (*record_of)(const Entry&),
                   std::string_view separator) {
    Record hole;
    hole[1] = "x";
    std::string text;
    const int last = entries.empty() ? 0 : entries.rbegin()->first;
    for (int id = 1; id <= last; ++id) {
        const auto entry = entries.find(id);
        text += base::join(entry == entries.end() ? hole : record_of(entry->second), separator);
        text += separator;
    }
    return text;
}

}  // namespace server::content
