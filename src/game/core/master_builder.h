// Builds the masters from the texts of the server's start-up reply. A text that is not well formed is
// refused as a whole, with a report that names the record and the field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Masters;

namespace core {

// Takes the reply variables `animal` and `item` as they arrive. Returns what is wrong with them, and
// then leaves `masters` as it was.
[[nodiscard]] std::optional<std::string> build_masters(Masters& masters, std::string_view animal_text,
                                                       std::string_view item_text);

}  // namespace core
