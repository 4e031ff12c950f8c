/*
 * Routes input to the elements under the pointer and moves playing clips on. A pointer event is
 * noted, turned into a chain of elements from the innermost hit up to the root, and sent along
 * that chain. Listeners may change the tree meanwhile, so lists that can change are copied before
 * they are walked, and removed elements wait in removed_ until collect_garbage(). That must clear
 * the plain pointers in playing_, pressed_ and focus_ before it destroys anything.
 */
#include "stage/stage.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "stage/builder.h"
#include "stage/library.h"

namespace stage {

Stage::Stage(base::Bundle layouts, TextMeasurer& measurer)
    : measurer_(measurer),
      library_(std::make_unique<Library>(layouts)),
      root_(std::make_unique<Element>(*this, Element::Kind::group, "")) {
    Builder(*this).create(*root_, "stage");
}

// Defined here because the header only declares Library, and destroying the unique_ptr needs the
// full type.
Stage::~Stage() = default;

Color Stage::color(std::string_view name) const {
    return library_->color(name);
}

void Stage::drop_focus() {
    if (!focus_) return;
    focus_ = nullptr;
    changed();
}

void Stage::note(const Input& input) const {
    if (on_input) on_input(input);
}

void Stage::type(std::string_view text) {
    note({.kind = Input::Kind::type, .text = std::string(text)});
    // Text beyond the field's limit is cut off: with a limit of 3, "hello" becomes "hel". Without
    // a focused field the text is dropped, though it has been noted.
    if (focus_) focus_->set_text(std::string(base::utf16_prefix(text, focus_->max_length())));
}

void Stage::press(Point position) {
    note({.kind = Input::Kind::press, .at = position});
    const std::vector<Element*> under = elements_under(position);
    pressed_ = under;
    // The chain holds at least the root, so front() needs no check.
    Element& target = *under.front();
    if (!target.editable()) {
        drop_focus();
    } else if (focus_ != &target) {
        focus_ = &target;
        changed();
    }
    // Focus and pressed_ are settled by now, so listeners see the new state.
    for (Element* const element : under) element->notify(On::press, target, position);
}

void Stage::move(Point position) {
    note({.kind = Input::Kind::move, .at = position});
    leave_what_is_not_under(position);
}

void Stage::leave_what_is_not_under(Point position) {
    if (pressed_.empty()) return;
    const std::vector<Element*> under = elements_under(position);
    // Walks a copy, since the loop and the listeners can change pressed_. Erasing before notifying
    // means that an element is told once per press.
    for (Element* const element : std::vector(pressed_)) {
        if (base::contains(under, element)) continue;
        std::erase(pressed_, element);
        element->notify(On::leave, *element, position);
    }
}

void Stage::release(Point position) {
    note({.kind = Input::Kind::release, .at = position});
    // What was pressed may have been hidden or covered since, and must not stay pressed.
    leave_what_is_not_under(position);
    // Cleared before the listeners run, so pressing() is already false for them.
    pressed_.clear();
    // Looked up afresh, because the leave listeners may have changed what lies here.
    const std::vector<Element*> under = elements_under(position);
    for (Element* const element : under) element->notify(On::release, *under.front(), position);
}

void Stage::key_down(Key key) {
    note({.kind = Input::Kind::key, .key = key});
    root_->notify(On::key, focus_ ? *focus_ : *root_, {}, key);
}

// Goes through the same methods as live input, so on_input is told of these inputs too.
void Stage::take(const Input& input) {
    switch (input.kind) {
        case Input::Kind::press:
            return press(input.at);
        case Input::Kind::move:
            return move(input.at);
        case Input::Kind::release:
            return release(input.at);
        case Input::Kind::key:
            return key_down(input.key);
        case Input::Kind::type:
            return type(input.text);
    }
}

Element* Stage::hit_test(Point position) {
    Element* const hit = hit_within(*root_, position);
    // An unnamed element is only part of a named one, so the hit counts for its nearest named
    // ancestor or the root.
    return hit && hit->name().empty() ? hit->parent() : hit;
}

Element* Stage::hit_within(Element& element, Point in_parent) {
    if (!element.showing() || !element.takes_pointer()) return nullptr;
    const Point point = element.from_parent(in_parent);
    const bool inside = element.box().contains(point);
    if (element.kind() != Element::Kind::group) return inside ? &element : nullptr;
    // Children may reach beyond the group's box; where the group clips, those parts cannot be hit.
    if (element.clips() && !inside) return nullptr;
    // The topmost child is last, so the search runs backwards. A group is not hit by itself, and
    // its gaps let the pointer through to what lies below.
    for (auto child = element.children_.rbegin(); child != element.children_.rend(); ++child) {
        if (Element* const hit = hit_within(**child, point)) return hit;
    }
    return nullptr;
}

// The element hit and its ancestors, innermost first; the root alone when nothing is hit.
std::vector<Element*> Stage::elements_under(Point position) {
    std::vector<Element*> chain;
    for (Element* element = hit_test(position); element; element = element->parent())
        chain.push_back(element);
    if (chain.empty()) chain.push_back(root_.get());
    return chain;
}

void Stage::advance_frame() {
    for (Element* const clip : std::vector(playing_)) {
        // A listener may have stopped a clip that is still in the copy, hence the test of
        // playing_.
        if (clip->playing_ && clip->needs_frames()) clip->advance_frame();
    }
}

bool Stage::animating() const {
    return base::any_of(playing_, &Element::needs_frames);
}

bool Stage::animating_beyond_scenery() const {
    return base::any_of(playing_, [](const Element* clip) { return clip->will_stop(); });
}

void Stage::collect_garbage() {
    // forget() reads the elements and their children, so it has to run before clear() destroys
    // them.
    for (const auto& element : removed_) forget(*element);
    removed_.clear();
    if (focus_ && !focus_->on_screen()) drop_focus();
}

void Stage::forget(const Element& element) {
    std::erase(playing_, &element);
    std::erase(pressed_, &element);
    if (focus_ == &element) focus_ = nullptr;
    for (const auto& child : element.children()) forget(*child);
}

void Stage::changed() const {
    if (on_change) on_change();
}

}  // namespace stage
