/*
 * Keeps the tree of elements and what each one shows: place, colour, frame, text, picture or
 * shape, and listeners. Parents own their children, and each element's position, scale and
 * rotation are relative to its parent, so conversions to and from the stage climb that chain. Most
 * setters go through `change`, which tells the stage when something on screen differs. Playing
 * clips are also listed in the stage's `playing_`, and `play` and `stop` keep that list in step
 * with the element's own flag. Methods for one kind of element throw a LayoutError on another.
 */
#include "stage/element.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "stage/builder.h"
#include "stage/stage.h"

namespace stage {
namespace {

// A positive angle turns the x axis towards the y axis: 10, 0 turned by 90 degrees becomes 0, 10.
Point rotated(Point p, double degrees) {
    if (degrees == 0) return p;
    const double angle = degrees * std::numbers::pi / 180;
    return {p.x * std::cos(angle) - p.y * std::sin(angle), p.x * std::sin(angle) + p.y * std::cos(angle)};
}

Rect box_around(const std::vector<Point>& points) {
    // An empty list has no smallest or largest point to ask for.
    if (points.empty()) return {};
    const auto [left, right] = base::minmax(points, {}, &Point::x);
    const auto [top, bottom] = base::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

}  // namespace

Element::Element(Stage& stage, Kind kind, std::string name)
    : stage_(stage), kind_(kind), name_(std::move(name)) {}

Element::~Element() = default;

template <class Value>
void Element::change(Value& field, Value value) {
    if (field == value) return;
    // Visibility is asked before and after the assignment, because the field may be the one that
    // decides it. Hiding counts by the first answer, showing by the second, and a change to
    // something hidden throughout is not reported.
    const bool was_on_screen = on_screen();
    field = std::move(value);
    if (was_on_screen || on_screen()) stage_.changed();
}

void Element::require(Kind kind, std::string_view what) const {
    if (kind_ != kind) throw LayoutError(base::cat(path(), " is not ", what));
}

// The tree

Element& Element::operator[](std::string_view wanted) {
    Element* const found = find(wanted);
    if (!found) throw LayoutError(base::cat("no element ", wanted, " in ", parent_ ? path() : "the stage"));
    return *found;
}

Element& Element::numbered(std::string_view prefix, int number) {
    return (*this)[base::cat(prefix, number)];
}

// Resolves one name per step: "menu.ok" finds `menu` first and then looks for `ok` inside it.
Element* Element::find(std::string_view wanted) {
    const auto dot = wanted.find('.');
    Element* const child = find_child(wanted.substr(0, dot));
    return child && dot != std::string_view::npos ? child->find(wanted.substr(dot + 1)) : child;
}

// Where several frames hold an element of that name, the current frame's is meant.
Element* Element::find_child(std::string_view name) {
    Element* in_other_frame = nullptr;
    for (const auto& child : children_) {
        // An unnamed child is looked through as if its children stood here. A named child that
        // does not match is not searched.
        Element* const match = child->name_.empty()   ? child->find_child(name)
                               : child->name_ == name ? child.get()
                                                      : nullptr;
        if (match && child->in_current_frame()) return match;
        if (!in_other_frame) in_other_frame = match;
    }
    return in_other_frame;
}

int Element::name_number() const {
    // Reads the digits at the end: "slot12" gives 12. If the name is all digits, nothing is found,
    // the position wraps round to 0 and the whole name is read.
    return base::to_int(std::string_view(name_).substr(name_.find_last_not_of("0123456789") + 1));
}

// Unnamed elements add nothing, so the path has the form that `find` accepts.
std::string Element::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name_.empty() ? above + name_ : base::cat(above, ".", name_);
}

// Skips unnamed ancestors, but returns the topmost one even if it has no name.
Element* Element::parent() const {
    Element* ancestor = parent_;
    while (ancestor && ancestor->name_.empty() && ancestor->parent_) ancestor = ancestor->parent_;
    return ancestor;
}

Element& Element::add(std::string_view symbol, std::string name) {
    Element& child = Builder(stage_).create(*this, symbol);
    // Set after building, so it replaces a name that the symbol gave itself.
    child.name_ = std::move(name);
    stage_.changed();
    return child;
}

// The last child is the topmost. The reference stays valid when the list grows, since the list
// holds pointers. The stage is not told here.
Element& Element::adopt(std::unique_ptr<Element> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

// Needs a parent, and leaves `parent_` set: the reordering methods use it to put the element back,
// while `remove` clears it.
std::unique_ptr<Element> Element::detach() {
    auto& siblings = parent_->children_;
    const auto place = base::find(siblings, this, &std::unique_ptr<Element>::get);
    std::unique_ptr<Element> self = std::move(*place);
    siblings.erase(place);
    stage_.changed();
    return self;
}

void Element::remove() {
    if (!parent_) return;
    // The stage takes over ownership instead of the element being destroyed here, so the next
    // line, and a listener that removes its own element, still work on a living object.
    stage_.removed_.push_back(detach());
    parent_ = nullptr;
}

void Element::remove_children() {
    while (!children_.empty()) children_.back()->remove();
}

void Element::bring_to_front() {
    if (parent_) parent_->adopt(detach());
}

void Element::send_to_back() {
    if (!parent_) return;
    std::unique_ptr<Element> self = detach();
    parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

// Visibility

bool Element::in_current_frame() const {
    // A first frame of 0 means every frame; otherwise both ends of the range are included.
    return first_frame_ == 0 || !parent_ ||
           (first_frame_ <= parent_->frame_ && parent_->frame_ <= last_frame_);
}

bool Element::showing() const {
    return visible_ && in_current_frame();
}

bool Element::on_screen() const {
    // The chain must end at the stage's root, so nothing in a removed branch counts as on screen.
    return showing() && (parent_ ? parent_->on_screen() : this == stage_.root_.get());
}

void Element::set_visible(bool visible) {
    change(visible_, visible);
}

// Place and size

void Element::move_to(Point position) {
    change(position_, position);
}

double Element::width() const {
    return bounds().width * std::abs(scale_.x);
}

double Element::height() const {
    return bounds().height * std::abs(scale_.y);
}

void Element::set_width(double width) {
    // Written this way round so that NaN becomes 0 too, as negative widths do.
    if (!(width > 0)) width = 0;
    if (kind_ != Kind::group) {
        change(box_.width, width);
    } else if (const Rect own = bounds(); !own.empty()) {
        // A group is scaled to fit: content 200 wide set to 50 gets a scale of 0.25. An empty
        // group stays as it is.
        change(scale_.x, width / own.width);
    }
}

void Element::set_height(double height) {
    if (!(height > 0)) height = 0;
    if (kind_ != Kind::group) {
        change(box_.height, height);
    } else if (const Rect own = bounds(); !own.empty()) {
        change(scale_.y, height / own.height);
    }
}

void Element::set_scale(double scale) {
    change(scale_, {scale, scale});
}

// A group without a box of its own is as large as its showing children, so its bounds can change
// with the frame.
Rect Element::bounds() const {
    if (kind_ != Kind::group || !box_.empty()) return box_;
    Rect all;
    for (const auto& child : children_) {
        if (child->showing()) all = all.united(child->bounds_in_parent());
    }
    return all;
}

Rect Element::bounds_in_parent() const {
    // All four corners are needed because of rotation: a square of 10 turned by 45 degrees takes
    // up about 14.1 each way.
    const auto [x, y, w, h] = bounds();
    return box_around(
        {to_parent({x, y}), to_parent({x + w, y}), to_parent({x, y + h}), to_parent({x + w, y + h})});
}

// Scales, then turns, then shifts. `from_parent` undoes these in the reverse order, so the two
// must be changed together.
Point Element::to_parent(Point local) const {
    const Point turned = rotated({local.x * scale_.x, local.y * scale_.y}, rotation_);
    return {turned.x + position_.x, turned.y + position_.y};
}

Point Element::from_parent(Point outer) const {
    const Point turned = rotated({outer.x - position_.x, outer.y - position_.y}, -rotation_);
    return {turned.x / scale_.x, turned.y / scale_.y};
}

Point Element::to_local(Point on_stage) const {
    // Climbs to the root first, then converts back down one level at a time.
    return from_parent(parent_ ? parent_->to_local(on_stage) : on_stage);
}

Point Element::to_stage(Point local) const {
    return parent_ ? parent_->to_stage(to_parent(local)) : to_parent(local);
}

// Colour

void Element::set_alpha(double alpha) {
    change(alpha_, alpha > 0 ? std::min(alpha, 1.0) : 0.0);
}

void Element::set_tint(const Tint& tint) {
    change(tint_, tint);
}

// Frames

int Element::frame_count() const {
    // An element without frames counts as having one, so `go_to(1)` is valid on it and `play` does
    // nothing.
    return std::max(base::count(frames_), 1);
}

std::string_view Element::label() const {
    return frames_.empty() ? std::string_view() : frames_[frame_ - 1].label;
}

void Element::go_to(int frame) {
    if (frame < 1 || frame > frame_count()) throw LayoutError(base::cat("no frame ", frame, " in ", path()));
    // Choosing a frame ends playback, which is why `play_from` calls `play` afterwards.
    stop();
    change(frame_, frame);
}

void Element::go_to(std::string_view label) {
    const auto found = base::find(frames_, label, &Frame::label);
    if (found == frames_.end()) throw LayoutError(base::cat("no frame labelled '", label, "' in ", path()));
    go_to(static_cast<int>(found - frames_.begin()) + 1);
}

void Element::play() {
    // The test of `playing_` keeps an element from being listed twice.
    if (playing_ || frame_count() == 1) return;
    playing_ = true;
    stage_.playing_.push_back(this);
    stage_.changed();
}

void Element::play_from(int frame) {
    go_to(frame);
    play();
}

void Element::stop() {
    if (!playing_) return;
    playing_ = false;
    std::erase(stage_.playing_, this);
}

int Element::frame_after(int frame) const {
    const int jump = frames_[frame - 1].next;
    // Without a jump the last frame leads to the first: of three frames, 2 gives 3 and 3 gives 1.
    return jump > 0 ? jump : frame % frame_count() + 1;
}

// A clip that never reaches a stop is scenery.
bool Element::will_stop() const {
    int frame = frame_;
    // As many steps as there are frames reach every frame that playback can. The current frame
    // counts only if playback returns to it.
    for (int step = 0; step < frame_count(); ++step) {
        frame = frame_after(frame);
        if (frames_[frame - 1].stops) return true;
    }
    return false;
}

void Element::advance_frame() {
    change(frame_, frame_after(frame_));
    const Frame& reached = frames_[frame_ - 1];
    if (reached.stops) stop();
    if (reached.hides) hide();
    // Comes last, so listeners find the new frame with its stop and hide already applied.
    notify(On::frame, *this, {});
}

// Text

const std::string& Element::text() const {
    require(Kind::text, "a text field");
    return text_;
}

const TextStyle& Element::text_style() const {
    require(Kind::text, "a text field");
    return *style_;
}

void Element::set_text(std::string text) {
    // Goes back to the laid-out size, so a size set for the previous text does not carry over to
    // this one.
    set_text_size(laid_out_size_);
    change(text_, std::move(text));
}

void Element::set_text_color(Color color) {
    require(Kind::text, "a text field");
    change(style_->color, color);
}

void Element::set_text_size(double size) {
    require(Kind::text, "a text field");
    change(style_->size, size);
}

int Element::line_count() const {
    return stage_.measurer_.measure(text_, text_style(), box_).lines;
}

double Element::text_height() const {
    return stage_.measurer_.measure(text_, text_style(), box_).height;
}

bool Element::text_overflows() const {
    // Empty text does not count as overflowing. `text()` also checks the kind before `style_` is
    // used.
    return !text().empty() && !stage_.measurer_.measure(text_, *style_, box_).fits(box_);
}

// Pictures and shapes

void Element::set_picture(std::string name) {
    require(Kind::picture, "a picture");
    change(picture_, std::move(name));
}

const Shape& Element::shape() const {
    require(Kind::shape, "a shape");
    return *shape_;
}

void Element::set_points(std::vector<Point> points) {
    require(Kind::shape, "a shape");
    // Done before `change`, which moves the points away and may tell the stage.
    box_ = box_around(points);
    change(shape_->points, std::move(points));
}

// Input

void Element::listen(On on, ListenerKey key, Listener listener) {
    // One listener per event and key: a second with the same pair is ignored and the first stays.
    if (!bound(on, key)) bindings_.push_back({on, key, std::move(listener)});
}

void Element::unlisten(On on, ListenerKey key) {
    std::erase_if(bindings_, [&](const Binding& binding) { return binding.on == on && binding.key == key; });
}

bool Element::bound(On on, ListenerKey key) const {
    return base::any_of(bindings_, [&](const Binding& b) { return b.on == on && b.key == key; });
}

bool Element::listens(On on) const {
    return base::find(bindings_, on, &Binding::on) != bindings_.end();
}

void Element::set_takes_pointer(bool takes) {
    takes_pointer_ = takes;
}

// A listener may unbind itself or others; all that were bound when the event came still run.
void Element::notify(On on, Element& target, Point position, Key key) {
    // Listeners may alter `bindings_`, which would upset a loop over it. One added during the
    // event waits for the next.
    const std::vector<Binding> bindings = bindings_;
    for (const Binding& binding : bindings) {
        if (binding.on == on) binding.listener({*this, target, position, key});
    }
}

}  // namespace stage
