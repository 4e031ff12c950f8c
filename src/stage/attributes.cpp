/*
 * Holds a tag's attributes as pairs of name and expanded value, and hands them out by name as
 * text, numbers, flags or word positions, with `take` removing each entry so that
 * `expect_all_taken` can report the leftovers.
 */
#include "stage/attributes.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "stage/element.h"

namespace stage {

// The names are views into the XML document, which must outlive this object; the values are
// copies.
Attributes::Attributes(pugi::xml_node node, const Scope& scope) {
    values_.reserve(12);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        values_.emplace_back(attribute.name(), scope.expand(attribute.value()));
    }
}

Attributes::Attributes(const Scope& parameters) : values_(parameters.own()) {}

std::optional<std::string> Attributes::take(std::string_view name) {
    const auto found = base::find(values_, name, [](const auto& entry) { return entry.first; });
    if (found == values_.end()) return std::nullopt;
    std::string value = std::move(found->second);
    values_.erase(found);
    // The entry is erased before this test, so an empty attribute reads as absent and is not
    // reported as left over.
    if (value.empty()) return std::nullopt;
    return value;
}

double Attributes::number(std::string_view name, double otherwise) {
    const auto value = take(name);
    if (!value) return otherwise;
    const auto parsed = base::parse_number(*value);
    if (!parsed) throw LayoutError(base::cat(name, "=\"", *value, "\" is not a number"));
    return *parsed;
}

int Attributes::integer(std::string_view name, int otherwise) {
    return base::to_int(number(name, otherwise));
}

bool Attributes::flag(std::string_view name, bool otherwise) {
    return number(name, otherwise) != 0;
}

// With the words "corner" and "centre", the value "centre" gives 1 and a missing attribute gives
// 0.
int Attributes::choice(std::string_view name, std::initializer_list<std::string_view> words) {
    const auto value = take(name);
    const int position = value ? base::index_of(words, *value) : 0;
    if (position < 0) throw LayoutError(base::cat(name, " must be one of ", base::join(words, ", ")));
    return position;
}

void Attributes::expect_all_taken() const {
    if (!values_.empty()) throw LayoutError(base::cat("unknown attribute '", values_.front().first, "'"));
}

}  // namespace stage
