/*
 * Cuts a FIELDS argument list into names that are views into its text, which must outlive them.
 */
#include "base/fields.h"

namespace base {

std::string_view take_field_name(std::string_view& names) {
    // At least one name must remain, which field_names checks before each call.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

std::vector<std::string_view> field_names(std::string_view names) {
    std::vector<std::string_view> list;
    while (names.find_first_not_of(", ") != std::string_view::npos) list.push_back(take_field_name(names));
    return list;
}

}  // namespace base
