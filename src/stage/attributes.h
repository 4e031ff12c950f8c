// The attributes of one layout tag, with their braces worked out. Each is taken once, so that
// whatever is left at the end is a misspelling.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scope.h"

namespace stage {

class Attributes {
public:
    Attributes(pugi::xml_node node, const Scope& scope);
    explicit Attributes(const Scope& parameters);

    // An empty attribute counts as absent, so that a symbol can pass on an unset parameter.
    std::optional<std::string> take(std::string_view name);
    std::string text(std::string_view name) { return take(name).value_or(""); }
    double number(std::string_view name, double otherwise = 0);
    int integer(std::string_view name, int otherwise = 0);
    bool flag(std::string_view name, bool otherwise = false);

    // The position of the value among `words`; the first is the default.
    int choice(std::string_view name, std::initializer_list<std::string_view> words);

    void expect_all_taken() const;

private:
    std::vector<std::pair<std::string_view, std::string>> values_;
};

}  // namespace stage
