/*
 * Walks the XML of a symbol and grows a tree of elements from it. `build` picks a method by tag,
 * and the methods that hold children return to `build_children`, so the walk is recursive. A
 * `Place` travels down with it and says which parent, variables, slot and frame apply. Control
 * tags such as `repeat` and `if` add no element of their own; a tag that is not built in is looked
 * up as a symbol. Groups and instances are begun before their children and finished after them,
 * because finishing needs the complete list of frames.
 */
#include "stage/builder.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace stage {
namespace {

using Kind = Element::Kind;

// What any instance may be given, beside the parameters of its symbol.
constexpr std::array<std::string_view, 15> group_attributes = {
    "name",    "x",       "y",      "w",      "h",    "alpha", "scale", "rotate",
    "visible", "pointer", "anchor", "frames", "clip", "play",  "frame"};

// Collects the variables a symbol sees. The new scope has no outer one, so the caller's variables
// reach the symbol through what the use passes on.
Scope parameters_of(pugi::xml_node symbol, pugi::xml_node use, const Scope& outer) {
    Scope parameters;
    for (const pugi::xml_attribute given : use.attributes()) {
        // Misspellings must be caught here, since `build_instance` does not call
        // `expect_all_taken`.
        if (!symbol.attribute(given.name()) && !base::contains(group_attributes, given.name())) {
            throw LayoutError(base::cat("unknown parameter '", given.name(), "'"));
        }
        parameters.set(given.name(), outer.expand(given.value()));
    }
    for (const pugi::xml_attribute preset : symbol.attributes()) {
        // Defaults are expanded among the parameters gathered so far, so one may build on a given
        // value or an earlier default. If w defaults to 10 and h to the value of w, a use that
        // gives w as 30 gets 30 for both.
        if (!parameters.find(preset.name())) parameters.set(preset.name(), parameters.expand(preset.value()));
    }
    return parameters;
}

// Reads pairs parted by spaces: "0,0 10,5" gives two points, and extra spaces are skipped.
std::vector<Point> read_points(std::string_view text) {
    std::vector<Point> points;
    for (const std::string& pair : base::split(text, " ")) {
        if (pair.empty()) continue;
        const auto numbers = base::split(pair, ",");
        const auto x = base::parse_number(numbers.front());
        const auto y = base::parse_number(numbers.back());
        // The count is tested as well, because for "3" the front and the back are the same part
        // and both would parse.
        if (numbers.size() != 2 || !x || !y) throw LayoutError(base::cat("'", pair, "' is not a point"));
        points.push_back({*x, *y});
    }
    return points;
}

std::string_view trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

// The children of an instance, waiting for the place that its symbol gives them.
struct Builder::Slot {
    // The node whose children fill the slot.
    pugi::xml_node use;
    // The variables of the place where those children were written, not those of the symbol.
    const Scope* scope;
    // The slot of the symbol around the use, which a `slot` tag among those children refers to.
    Slot* outer;
    bool filled = false;
};

// Where new elements go, and what they can see.
struct Builder::Place {
    Element* parent;
    const Scope* scope;
    Slot* slot = nullptr;
    // Counted from 1; 0 puts an element in every frame of its parent.
    int frame = 0;
};

Element& Builder::create(Element& parent, std::string_view symbol) {
    const Scope nothing;
    return build_instance(symbol, {}, {&parent, &nothing});
}

void Builder::build_children(pugi::xml_node node, const Place& place) {
    for (const pugi::xml_node child : node.children()) {
        try {
            build(child, place);
        } catch (const LayoutError& error) {
            // Each level puts its own tag in front as the error passes, so the message reads from
            // the outside in, such as "<group menu> <rect> ...".
            const std::string_view name = child.attribute("name").value();
            throw LayoutError(
                base::cat("<", child.name(), name.empty() ? "" : " ", name, "> ", error.what()));
        }
    }
}

void Builder::build(pugi::xml_node node, const Place& place) {
    const std::string_view tag = node.name();
    if (base::is_one_of(tag, "rect", "text", "picture", "ellipse", "polygon", "area")) {
        build_leaf(node, place);
    } else if (tag == "group") {
        build_group(node, place);
    } else if (tag == "frame") {
        build_frame(node, place);
    } else if (tag == "repeat") {
        build_repeat(node, place);
    } else if (tag == "each") {
        build_each(node, place);
    } else if (tag == "if" || tag == "unless") {
        // An empty result and "0" count as false; any other text holds, even "0.0".
        const bool holds = !base::is_one_of(place.scope->expand(node.attribute("test").value()), "", "0");
        if (holds == (tag == "if")) build_children(node, place);
    } else if (tag == "slot" && place.slot) {
        place.slot->filled = true;
        // The children go where the symbol has its slot, in the current parent and frame, but see
        // the caller's variables and the caller's slot.
        build_children(place.slot->use, {place.parent, place.slot->scope, place.slot->outer, place.frame});
    } else {
        build_instance(tag, node, place);
    }
}

// Both ends are included: from 1 to 3 builds the children three times. Without `to`, the end is 0
// and the default start of 1 builds nothing.
void Builder::build_repeat(pugi::xml_node node, const Place& place) {
    Attributes attributes(node, *place.scope);
    const std::string variable = attributes.text("var");
    const int first = attributes.integer("from", 1);
    const int last = attributes.integer("to");
    attributes.expect_all_taken();

    // A local scope is enough, since expressions are expanded to plain values while the children
    // are built.
    Scope scope(place.scope);
    for (int i = first; i <= last; ++i) {
        scope.set(variable, base::cat(i));
        build_children(node, {place.parent, &scope, place.slot, place.frame});
    }
}

// With in="a:1|b:2" and as="n,v", the first round has index 1, n "a" and v "1", the second index
// 2, n "b" and v "2".
void Builder::build_each(pugi::xml_node node, const Place& place) {
    Attributes attributes(node, *place.scope);
    const std::string items = attributes.text("in");
    const auto variables = base::split(attributes.text("as"), ",");
    attributes.expect_all_taken();
    // Stands after the check for leftovers, so a misspelt attribute is reported even when the list
    // is empty.
    if (items.empty()) return;

    Scope scope(place.scope);
    int index = 0;
    for (const std::string& item : base::split(items, "|")) {
        auto values = base::split(trimmed(item), ":");
        // Missing values become empty and surplus ones are dropped, which keeps the loop below in
        // range.
        values.resize(variables.size());
        scope.set("index", base::cat(++index));
        for (std::size_t i = 0; i < variables.size(); ++i) scope.set(variables[i], std::move(values[i]));
        build_children(node, {place.parent, &scope, place.slot, place.frame});
    }
}

void Builder::build_frame(pugi::xml_node node, const Place& place) {
    Attributes attributes(node, *place.scope);
    auto& frames = place.parent->frames_;
    frames.push_back({attributes.text("label"), attributes.flag("stop"), attributes.flag("hide"),
                      attributes.integer("next")});
    attributes.expect_all_taken();
    // The count already includes the frame just added, so it is that frame's number. The children
    // belong directly to the parent; a frame is no element.
    build_children(node, {place.parent, place.scope, place.slot, base::count(frames)});
}

void Builder::build_group(pugi::xml_node node, const Place& place) {
    Attributes attributes(node, *place.scope);
    Element& group = begin_element(Kind::group, attributes, place);
    // No frame is passed on: the outer frame applies to the group itself, and its children start
    // with 0, meaning every frame.
    build_children(node, {&group, place.scope, place.slot});
    finish_group(group, attributes);
    attributes.expect_all_taken();
}

Element& Builder::build_instance(std::string_view id, pugi::xml_node use, const Place& place) {
    const pugi::xml_node symbol = stage_.library_->symbol(id);
    if (!symbol) throw LayoutError(base::cat("no symbol '", id, "'"));

    const Scope parameters = parameters_of(symbol, use, *place.scope);
    // Made from the parameters, so a symbol's defaults can also set group attributes such as its
    // size.
    Attributes attributes(parameters);
    Element& group = begin_element(Kind::group, attributes, place);
    Slot slot{use, place.scope, place.slot};
    build_children(symbol, {&group, &parameters, &slot});
    // No slot tag was reached, so the children are added after the symbol's own content and lie on
    // top of it.
    if (!slot.filled) build_children(use, {&group, place.scope, place.slot});
    finish_group(group, attributes);
    return group;
}

void Builder::build_leaf(pugi::xml_node node, const Place& place) {
    const std::string_view tag = node.name();
    Attributes attributes(node, *place.scope);
    if (tag == "text") {
        Element& field = begin_element(Kind::text, attributes, place);
        read_text_style(field, attributes);
        // A backslash followed by n becomes a line break. This happens after expansion, so a
        // parameter's value may contain one too.
        field.text_ = base::replace_all(place.scope->expand(node.child_value()), "\\n", "\n");
    } else if (tag == "picture") {
        begin_element(Kind::picture, attributes, place).picture_ = attributes.text("src");
    } else if (tag == "area") {
        begin_element(Kind::area, attributes, place);
    } else {
        read_shape(begin_element(Kind::shape, attributes, place), tag, attributes);
    }
    attributes.expect_all_taken();
}

Element& Builder::begin_element(Kind kind, Attributes& attributes, const Place& place) {
    Element& element = place.parent->adopt(std::make_unique<Element>(stage_, kind, attributes.text("name")));
    // Positions count from the top left of the parent's box, even if the parent is centred. In a
    // centred parent of 200 by 100 the box starts at -100, -50, so a child at x 10, y 20 is placed
    // at -90, -30.
    const Rect& outer = place.parent->box_;
    element.position_ = {outer.x + attributes.number("x"), outer.y + attributes.number("y")};
    element.box_ = {0, 0, attributes.number("w"), attributes.number("h")};
    // Centring puts the element's origin in the middle of its box, and scaling and rotation then
    // work around that point.
    if (attributes.choice("anchor", {"corner", "centre"}) == 1) {
        element.box_.x = -element.box_.width / 2;
        element.box_.y = -element.box_.height / 2;
    }
    element.scale_.x = element.scale_.y = attributes.number("scale", 1);
    element.rotation_ = attributes.number("rotate");
    element.alpha_ = std::clamp(attributes.number("alpha", 1), 0.0, 1.0);
    element.visible_ = attributes.flag("visible", true);
    element.takes_pointer_ = attributes.flag("pointer", true);

    element.first_frame_ = element.last_frame_ = place.frame;
    // Replaces the frame of the enclosing tag. "2-4" gives 2 and 4; "3" has one part, which is
    // both front and back.
    if (const auto range = attributes.take("frames")) {
        const auto ends = base::split(*range, "-");
        element.first_frame_ = base::to_int(ends.front());
        element.last_frame_ = base::to_int(ends.back());
    }
    return element;
}

void Builder::finish_group(Element& group, Attributes& attributes) {
    for (const Element::Frame& frame : group.frames_) {
        // Checked once all frames exist, because a frame may jump to a later one.
        if (frame.next > group.frame_count()) throw LayoutError(base::cat("no frame ", frame.next));
    }
    group.clips_ = attributes.flag("clip");
    if (const auto first = attributes.take("frame")) {
        // A number wins over a label, so a label that parses as a whole number cannot be chosen
        // here.
        const auto number = base::parse_int(*first);
        number ? group.go_to(*number) : group.go_to(*first);
    }
    // Must follow the choice of frame, since `go_to` stops a playing clip.
    if (attributes.take("play")) group.play();
}

void Builder::read_shape(Element& element, std::string_view tag, Attributes& attributes) const {
    element.shape_ = std::make_unique<Shape>(Shape{
        .form = tag == "rect"      ? Shape::Form::rectangle
                : tag == "ellipse" ? Shape::Form::ellipse
                                   : Shape::Form::polygon,
        .radius = attributes.number("r"),
        .fill = take_color(attributes, "fill"),
        .fill_bottom = take_color(attributes, "fill2"),
        .stroke = take_color(attributes, "stroke"),
        .stroke_width = attributes.number("sw", 1),
        .dash = attributes.number("dash"),
    });
    // Needs `shape_` to exist already. It also replaces the box with the bounds of the points, so
    // `w`, `h` and `anchor` do not decide a polygon's box.
    if (tag == "polygon") element.set_points(read_points(attributes.text("points")));
}

void Builder::read_text_style(Element& element, Attributes& attributes) const {
    const TextStyle usual;
    // The words given to `choice` must stand in the order of the enum's values, because their
    // position is cast to the enum.
    element.style_ = std::make_unique<TextStyle>(TextStyle{
        .font = TextStyle::Font(attributes.choice("font", {"round", "hand"})),
        .size = attributes.number("size", usual.size),
        .line_height = attributes.number("leading", usual.line_height),
        .bold = attributes.flag("bold"),
        .color = stage_.color(attributes.take("color").value_or("ink")),
        .outline = take_color(attributes, "outline"),
        .outline_width = attributes.number("ow", usual.outline_width),
        .horizontal = TextStyle::Align(attributes.choice("align", {"left", "centre", "right"})),
        .vertical = TextStyle::Align(attributes.choice("valign", {"top", "middle", "bottom"})),
        .wrap = attributes.flag("wrap", true),
        .min_size = attributes.number("shrink"),
    });
    // Remembered so that `set_text` can return to this size after the text has been resized.
    element.laid_out_size_ = element.style_->size;
    element.max_length_ = attributes.integer("input");
    element.copyable_ = attributes.flag("copy");
}

std::optional<Color> Builder::take_color(Attributes& attributes, std::string_view name) const {
    const auto text = attributes.take(name);
    if (!text) return std::nullopt;
    return stage_.color(*text);
}

}  // namespace stage
