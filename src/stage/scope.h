// The parameters and loop variables that a piece of layout can see, and the "{…}" that use them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(std::string_view name, std::string value);
    const std::string* find(std::string_view name) const;
    const std::vector<std::pair<std::string_view, std::string>>& own() const { return values_; }

    // Replaces each "{…}" of the text by its value.
    std::string expand(std::string_view text) const;

private:
    std::string evaluate(std::string_view expression) const;

    const Scope* outer_;
    std::vector<std::pair<std::string_view, std::string>> values_;
};

}  // namespace stage
