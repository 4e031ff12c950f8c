/*
 * Fills two lookup tables, symbols and palette colours, from the layout files and reads colour
 * texts against them. The constructor parses the files one by one into documents_ and passes their
 * top-level tags to define(). The tables hold views and nodes that point into those documents, so
 * the documents must live as long as the tables, and a list keeps them in place while more are
 * added.
 */
#include "stage/library.h"

#include <algorithm>
#include <charconv>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "stage/element.h"

namespace stage {

Library::Library(base::Bundle files) {
    for (const auto& [path, bytes] : files) {
        pugi::xml_document& document = documents_.emplace_back();
        if (const auto result = document.load_buffer(bytes.data(), bytes.size()); !result) {
            const auto line = base::count(bytes.substr(0, result.offset), '\n') + 1;
            throw LayoutError(base::cat(path, ":", line, ": ", result.description()));
        }
        for (const pugi::xml_node definition : document.child("layout")) define(definition, path);
    }
}

void Library::define(pugi::xml_node definition, std::string_view file) {
    const std::string_view tag = definition.name();
    if (tag != "symbol" && tag != "color") throw LayoutError(base::cat(file, ": unknown tag <", tag, ">"));
    const std::string_view name = definition.attribute(tag == "symbol" ? "id" : "name").value();
    // emplace() leaves an existing entry alone and reports it, so a name repeated in another file
    // is caught too.
    const bool is_new = tag == "symbol"
                            ? symbols_.emplace(name, definition).second
                            : palette_.emplace(name, definition.attribute("value").value()).second;
    if (!is_new) throw LayoutError(base::cat(file, ": the ", tag, " '", name, "' is defined twice"));
}

pugi::xml_node Library::symbol(std::string_view id) const {
    const auto found = symbols_.find(id);
    return found == symbols_.end() ? pugi::xml_node() : found->second;
}

Color Library::color(std::string_view text) const {
    if (const auto at = text.rfind('@'); at != std::string_view::npos) {
        Color faded = color(text.substr(0, at));
        faded.alpha *= std::clamp(base::parse_number(text.substr(at + 1)).value_or(1), 0.0, 1.0);
        return faded;
    }
    if (const auto named = palette_.find(text); named != palette_.end()) return color(named->second);

    Color plain;
    const char* const end = text.data() + text.size();
    // from_chars() stops at the first character that is no hex digit, so "#12345g" fails the
    // comparison with the end.
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, plain.rgb, 16).ptr != end) {
        throw LayoutError(base::cat("no colour '", text, "'"));
    }
    return plain;
}

}  // namespace stage
