#include "paint/frame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/number.h"

namespace paint {
namespace {

using stage::Element;
using stage::Shape;
using stage::Tint;

// The child's tint is applied first, then its parent's.
Tint nested(const Tint& outer, const Tint& inner) {
    Tint both;
    for (int channel = 0; channel < 3; ++channel) {
        both.multiplier[channel] = outer.multiplier[channel] * inner.multiplier[channel];
        both.offset[channel] = outer.multiplier[channel] * inner.offset[channel] + outer.offset[channel];
    }
    return both;
}

// The device pixels that drawing `local` through `transform` may touch, antialiasing included.
Pixels touched(const Transform& transform, const Rect& local) {
    return pixels_touched(transform.map(local)).grown(1);
}

// What an element inherits from its ancestors.
struct Look {
    Transform transform;
    double alpha = 1;
    Tint tint;
    int clip = -1;
};

class Gatherer {
public:
    Gatherer(TextLayouter& texts, const Element* being_edited) : texts_(texts), being_edited_(being_edited) {}

    void gather(Frame& frame, const Element& element, const Look& outer) {
        if (!element.showing() || element.alpha() == 0) return;
        Look look{outer.transform, outer.alpha * element.alpha(), nested(outer.tint, element.tint()),
                  outer.clip};
        look.transform.translate(element.x(), element.y());
        look.transform.rotate(element.rotation());
        look.transform.scale(element.scale().x, element.scale().y);
        const Rect& box = element.box();

        if (element.kind() == Element::Kind::group) {
            if (element.clips()) {
                Rect area = look.transform.map(box);
                if (look.clip >= 0)
                    area = intersected(area, frame.clips[static_cast<std::size_t>(look.clip)].area);
                frame.clips.push_back({look.transform, box, look.clip, area});
                look.clip = static_cast<int>(frame.clips.size() - 1);
            }
            for (const auto& child : element.children()) gather(frame, *child, look);
            return;
        }
        if (element.kind() == Element::Kind::area) return;
        if (element.kind() == Element::Kind::text && (element.text().empty() || &element == being_edited_))
            return;

        Item item{.element = &element,
                  .kind = element.kind(),
                  .transform = look.transform,
                  .alpha = look.alpha,
                  .tint = look.tint,
                  .clip = look.clip,
                  .box = box};
        if (look.clip >= 0) item.clip_area = frame.clips[static_cast<std::size_t>(look.clip)].area;

        if (item.kind == Element::Kind::shape) {
            item.shape = element.shape();
            item.touches = touched(look.transform, shape_reach(item.shape, box));
        } else if (item.kind == Element::Kind::picture) {
            item.picture = element.picture();
            item.touches = touched(look.transform, box);
        } else {
            item.text = element.text();
            item.style = element.text_style();
            LaidOut laid_out = texts_.lay_out(item.text, item.style, item.box);
            item.laid_out = std::move(laid_out.text);
            item.touches = touched(look.transform, laid_out.reach);
        }
        if (look.clip >= 0) item.touches = item.touches & pixels_touched(item.clip_area);
        frame.items.push_back(std::move(item));
    }

private:
    TextLayouter& texts_;
    const Element* being_edited_;
};

// Changes of more places than this are repainted as one rectangle around them all.
constexpr std::size_t separate_changes = 12;

// The pixels where two frames differ: where an item went, came or changed. When items that stay the
// same have changed places in the list, what lies above what may have changed, and that is everywhere.
std::vector<Pixels> changes(const Frame& shown, const Frame& next, const Pixels& everywhere) {
    const std::vector<Item>& before = shown.items;
    const std::vector<Item>& after = next.items;
    std::unordered_map<const Element*, std::size_t> place;
    for (std::size_t index = 0; index < before.size(); ++index) place[before[index].element] = index;
    std::vector<bool> stayed(before.size());
    std::vector<Pixels> changed;
    std::optional<std::size_t> last_same;
    for (const Item& item : after) {
        const auto found = place.find(item.element);
        if (found == place.end()) {
            changed.push_back(item.touches);
            continue;
        }
        const Item& earlier = before[found->second];
        stayed[found->second] = true;
        if (!item.looks_like(earlier)) {
            changed.push_back(earlier.touches);
            changed.push_back(item.touches);
        } else {
            if (last_same && found->second < *last_same) return {everywhere};
            last_same = found->second;
        }
    }
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (!stayed[index]) changed.push_back(before[index].touches);
    }

    if (changed.size() > separate_changes) {
        Pixels all;
        for (const Pixels& pixels : changed) all = all | pixels;
        changed = {all};
    }
    std::vector<Pixels> within;
    for (const Pixels& pixels : changed) {
        const Pixels inside = pixels & everywhere;
        if (!inside.empty()) within.push_back(inside);
    }
    return within;
}

}  // namespace

Rect shape_reach(const stage::Shape& shape, const Rect& box) {
    const Rect reach = shape.form == stage::Shape::Form::polygon ? around(shape.points) : box;
    const double stroke = shape.stroke ? shape.stroke_width / 2 : 0;
    return adjusted(reach, -stroke, -stroke, stroke, stroke);
}

namespace {

// The largest rectangle within the curves of an ellipse or rounded corners: through their points at 45
// degrees, this part of the radius in from the box.
constexpr double curve_inset = 1 - 0.70710678118654752;

// The pixels wholly inside `area`, less `margin` more all round. An edge on or beyond the frame's own has
// no antialiased pixels, so nothing is taken off there.
Pixels whole_pixels(const Rect& area, const Pixels& frame, int margin) {
    const double right = area.x + area.width;
    const double bottom = area.y + area.height;
    const Pixels pixels{
        area.x <= frame.left ? frame.left : static_cast<int>(std::ceil(area.x)) + margin,
        area.y <= frame.top ? frame.top : static_cast<int>(std::ceil(area.y)) + margin,
        right >= frame.right ? frame.right : static_cast<int>(std::floor(right)) - margin,
        bottom >= frame.bottom ? frame.bottom : static_cast<int>(std::floor(bottom)) - margin};
    return pixels.empty() ? Pixels{} : pixels;
}

}  // namespace

Pixels Item::inside_stroke() const {
    if (kind != Element::Kind::shape || !shape.stroke || shape.form != Shape::Form::rectangle) return {};
    if (transform.rotates() || transform.m11 <= 0 || transform.m22 <= 0) return {};
    // The stroke's inner edge is the box drawn in by half its width, with corners smaller by as much.
    const double half = shape.stroke_width / 2;
    const double corner =
        std::max(std::min({shape.radius, box.width / 2, box.height / 2}) - half, 0.0) * curve_inset;
    const Rect inside = adjusted(box, half + corner, half + corner, -half - corner, -half - corner);
    if (inside.width <= 0 || inside.height <= 0) return {};
    // Never at the frame's edge: a frame as large as nothing, so that every edge is inside it.
    constexpr int antialiasing = 2;
    const Pixels nowhere{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                         std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    return whole_pixels(transform.map(inside), nowhere, antialiasing);
}

Pixels Item::hides(const Pixels& frame) const {
    const auto opaque = [](const std::optional<stage::Color>& color) {
        return !color || base::round_int(color->alpha * 255) == 255;
    };
    if (kind != Element::Kind::shape || alpha < 1 || !shape.fill || !opaque(shape.fill) ||
        !opaque(shape.fill_bottom) || shape.form == Shape::Form::polygon)
        return {};
    if (transform.rotates() || transform.m11 <= 0 || transform.m22 <= 0) return {};
    Rect inside = box;
    const auto inset = [&inside](double x, double y) {
        inside.x += x;
        inside.y += y;
        inside.width += -x - x;
        inside.height += -y - y;
    };
    if (shape.form == Shape::Form::ellipse) {
        inset(inside.width / 2 * curve_inset, inside.height / 2 * curve_inset);
    } else {
        const double corner = std::min({shape.radius, inside.width / 2, inside.height / 2}) * curve_inset;
        inset(corner, corner);
    }
    // The pixels wholly inside, less one more all round for the antialiasing, so a panel as large as the
    // frame covers all of it.
    Pixels hidden = whole_pixels(transform.map(inside), frame, 1);
    if (clip >= 0) hidden = hidden & whole_pixels(clip_area, frame, 1);
    return hidden;
}

bool Item::looks_like(const Item& other) const {
    return kind == other.kind && transform == other.transform && alpha == other.alpha && tint == other.tint &&
           clip_area == other.clip_area && box == other.box && shape == other.shape &&
           picture == other.picture && text == other.text && style == other.style;
}

Frame gather(stage::Stage& stage, const Transform& to_device, TextLayouter& texts,
             const stage::Element* being_edited) {
    Frame frame;
    frame.background = stage.color("night");
    Gatherer(texts, being_edited).gather(frame, stage.root(), {to_device});
    return frame;
}

std::vector<std::vector<Pixels>> uncovered(const Frame& frame) {
    // The larger opaque areas painted so far, from the front back; a few suffice.
    constexpr std::size_t covers_kept = 32;
    constexpr long least_cover = 64 * 64;
    // Only a large item is cut around a cover, and only where the cover takes much of it: each part is
    // painted on its own.
    constexpr long least_cut = 256 * 256;
    const std::vector<Item>& items = frame.items;
    const Pixels everywhere{0, 0, frame.width, frame.height};
    std::vector<Pixels> covers;
    std::vector<std::vector<Pixels>> parts(items.size());
    for (std::size_t index = items.size(); index-- > 0;) {
        const Item& item = items[index];
        // What it may touch beyond the frame is never seen.
        const Pixels seen = item.touches & everywhere;
        if (seen.empty() || std::any_of(covers.begin(), covers.end(),
                                        [&](const Pixels& cover) { return cover.contains(seen); }))
            continue;
        const Pixels* most = nullptr;
        for (const Pixels& cover : covers) {
            if (!most || (cover & seen).area() > (*most & seen).area()) most = &cover;
        }
        const Pixels taken = most ? *most & seen : Pixels{};
        if (seen.area() >= least_cut && taken.area() * 2 >= seen.area()) {
            // Above and below the cover, then beside it.
            for (const Pixels part : {Pixels{seen.left, seen.top, seen.right, taken.top},
                                      Pixels{seen.left, taken.bottom, seen.right, seen.bottom},
                                      Pixels{seen.left, taken.top, taken.left, taken.bottom},
                                      Pixels{taken.right, taken.top, seen.right, taken.bottom}}) {
                if (!part.empty()) parts[index].push_back(part);
            }
        } else {
            parts[index].push_back(seen);
        }
        if (covers.size() >= covers_kept) continue;
        const Pixels cover = item.hides(everywhere);
        if (cover.area() >= least_cover) covers.push_back(cover);
    }
    return parts;
}

std::vector<bool> hidden_items(const Frame& frame) {
    const std::vector<std::vector<Pixels>> parts = uncovered(frame);
    const Pixels everywhere{0, 0, frame.width, frame.height};
    std::vector<bool> hidden(frame.items.size());
    for (std::size_t index = 0; index < hidden.size(); ++index)
        hidden[index] = parts[index].empty() && !(frame.items[index].touches & everywhere).empty();
    return hidden;
}

std::size_t new_on_top(const Frame& base, const Frame& next) {
    std::unordered_set<const Element*> in_base;
    for (const Item& item : base.items) in_base.insert(item.element);
    std::size_t top = next.items.size();
    while (top > 0 && !in_base.contains(next.items[top - 1].element)) --top;
    return top;
}

Frame below(const Frame& frame, std::size_t count) {
    Frame beneath{frame.background, frame.width, frame.height, frame.scale, frame.clips, {}};
    beneath.items.assign(frame.items.begin(), frame.items.begin() + static_cast<std::ptrdiff_t>(
                                                                        std::min(count, frame.items.size())));
    return beneath;
}

std::vector<Pixels> repaint(const Frame* shown, const Frame& next) {
    const Pixels everywhere{0, 0, next.width, next.height};
    const bool same_frame = shown && shown->width == next.width && shown->height == next.height &&
                            shown->scale == next.scale && shown->background == next.background;
    if (!same_frame) return everywhere.empty() ? std::vector<Pixels>{} : std::vector{everywhere};
    return changes(*shown, next, everywhere);
}

}  // namespace paint
