// Turns the symbols of the layout into elements. docs/LAYOUT.md describes the language.
#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "stage/attributes.h"
#include "stage/element.h"

namespace stage {

class Builder {
public:
    explicit Builder(Stage& stage) : stage_(stage) {}

    // Makes an instance of the symbol as the topmost child of `parent`.
    Element& create(Element& parent, std::string_view symbol);

private:
    struct Place;
    struct Slot;

    void build_children(pugi::xml_node node, const Place& place);
    void build(pugi::xml_node node, const Place& place);
    void build_repeat(pugi::xml_node node, const Place& place);
    void build_each(pugi::xml_node node, const Place& place);
    void build_frame(pugi::xml_node node, const Place& place);
    void build_group(pugi::xml_node node, const Place& place);
    void build_leaf(pugi::xml_node node, const Place& place);
    Element& build_instance(std::string_view id, pugi::xml_node use, const Place& place);

    Element& begin_element(Element::Kind kind, Attributes& attributes, const Place& place);
    static void finish_group(Element& group, Attributes& attributes);
    void read_shape(Element& element, std::string_view tag, Attributes& attributes) const;
    void read_text_style(Element& element, Attributes& attributes) const;
    std::optional<Color> take_color(Attributes& attributes, std::string_view name) const;

    Stage& stage_;
};

}  // namespace stage
