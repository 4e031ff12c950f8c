// The parsed layout files: the palette and the symbols, by name.
#pragma once

#include <list>
#include <map>
#include <pugixml.hpp>
#include <string_view>

#include "base/bundle.h"
#include "stage/style.h"

namespace stage {

class Library {
public:
    explicit Library(base::Bundle files);

    // Empty when there is no such symbol.
    pugi::xml_node symbol(std::string_view id) const;

    // Reads "ink", "#3d3548" or "ink@0.5".
    Color color(std::string_view text) const;

private:
    void define(pugi::xml_node definition, std::string_view file);

    std::list<pugi::xml_document> documents_;
    std::map<std::string_view, pugi::xml_node> symbols_;
    std::map<std::string_view, std::string_view> palette_;
};

}  // namespace stage
