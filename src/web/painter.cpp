#include "web/painter.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>

#include "base/number.h"

namespace web {
namespace {

using stage::Element;
using stage::Shape;
using stage::Tint;

// Changes of more places than this are repainted as one rectangle around them all.
constexpr std::size_t separate_changes = 12;

// Colours go to the page as 0xRRGGBBAA, and -1 for none.
double packed(stage::Color color, const Tint& tint) {
    const auto channel = [&](int index) {
        const unsigned value = color.rgb >> (16 - 8 * index) & 0xFF;
        return static_cast<unsigned>(
            std::clamp(base::round_int(value * tint.multiplier[index] + tint.offset[index]), 0, 255));
    };
    const auto alpha = static_cast<unsigned>(std::clamp(base::round_int(color.alpha * 255), 0, 255));
    return static_cast<double>(channel(0) << 24 | channel(1) << 16 | channel(2) << 8 | alpha);
}
double packed(const std::optional<stage::Color>& color, const Tint& tint) {
    return color ? packed(*color, tint) : -1;
}

// The child's tint is applied first, then its parent's.
Tint nested(const Tint& outer, const Tint& inner) {
    Tint both;
    for (int channel = 0; channel < 3; ++channel) {
        both.multiplier[channel] = outer.multiplier[channel] * inner.multiplier[channel];
        both.offset[channel] = outer.multiplier[channel] * inner.offset[channel] + outer.offset[channel];
    }
    return both;
}

stage::Rect bounding(const Affine& transform, const stage::Rect& rect) {
    const stage::Point corners[] = {transform.map({rect.x, rect.y}),
                                    transform.map({rect.x + rect.width, rect.y}),
                                    transform.map({rect.x, rect.y + rect.height}),
                                    transform.map({rect.x + rect.width, rect.y + rect.height})};
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const stage::Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

// The device pixels that drawing `local` through `transform` may touch, antialiasing included.
Pixels touched(const Affine& transform, const stage::Rect& local) {
    const stage::Rect device = bounding(transform, local);
    const int left = static_cast<int>(std::floor(device.x)) - 1;
    const int top = static_cast<int>(std::floor(device.y)) - 1;
    const int right = static_cast<int>(std::ceil(device.x + device.width)) + 1;
    const int bottom = static_cast<int>(std::ceil(device.y + device.height)) + 1;
    return {left, top, right - left, bottom - top};
}

stage::Rect shape_reach(const Shape& shape, const stage::Rect& box) {
    stage::Rect reach = box;
    if (shape.form == Shape::Form::polygon && !shape.points.empty()) {
        double left = shape.points[0].x, right = left, top = shape.points[0].y, bottom = top;
        for (const auto [x, y] : shape.points) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        reach = {left, top, right - left, bottom - top};
    }
    const double stroke = shape.stroke ? shape.stroke_width / 2 : 0;
    return {reach.x - stroke, reach.y - stroke, reach.width + 2 * stroke, reach.height + 2 * stroke};
}

// Where a text's lines start, from the top left corner of its field.
stage::Point text_origin(const LaidText& text, const stage::TextStyle& style, const stage::Rect& field) {
    return {field.x, field.y + (field.height - text.block_height) * base::code(style.vertical) / 2};
}

// Beyond its lines, a text's glyphs, outline and double strike reach no further than this.
stage::Rect text_reach(const LaidText& text, const stage::TextStyle& style, stage::Point origin) {
    const double margin = text.size * 0.3 + (style.outline ? style.outline_width : 0);
    double left = 0, right = 0, top = 0, bottom = 0;
    bool first = true;
    for (const LaidLine& line : text.lines) {
        const double line_top = line.baseline - text.size, line_bottom = line.baseline + text.size * 0.3;
        left = first ? line.x : std::min(left, line.x);
        right = first ? line.x + line.width : std::max(right, line.x + line.width);
        top = first ? line_top : std::min(top, line_top);
        bottom = first ? line_bottom : std::max(bottom, line_bottom);
        first = false;
    }
    return {origin.x + left - margin, origin.y + top - margin, right - left + 2 * margin,
            bottom - top + 2 * margin};
}

// The canvas's side, in the page's script.
EM_JS(void, canvas_begin, (const int* rects, int count, double background),
      { Shiokaze.canvas.begin(HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count), background); });
EM_JS(void, canvas_end, (), { Shiokaze.canvas.end(); });
EM_JS(void, canvas_shape,
      (const double* look, int form, double x, double y, double width, double height, double radius,
       double fill, double fill_bottom, double stroke, double stroke_width, double dash, const double* points,
       int count),
      {
          Shiokaze.canvas.shape(HEAPF64.subarray(look >> 3, (look >> 3) + 11), form, x, y, width, height,
                                radius, fill, fill_bottom, stroke, stroke_width, dash,
                                HEAPF64.subarray(points >> 3, (points >> 3) + 2 * count));
      });
EM_JS(void, canvas_picture,
      (const double* look, const char* name, double x, double y, double width, double height, int pixel_x,
       int pixel_y, int pixel_width, int pixel_height, int straight, const double* tint),
      {
          Shiokaze.canvas.picture(HEAPF64.subarray(look >> 3, (look >> 3) + 11), UTF8ToString(name), x, y,
                                  width, height, pixel_x, pixel_y, pixel_width, pixel_height, straight,
                                  HEAPF64.subarray(tint >> 3, (tint >> 3) + 6));
      });
EM_JS(void, canvas_text,
      (const double* look, int font, int pixel_size, double color, double outline, double outline_width,
       double spread, const double* places, const char* lines),
      {
          const texts = UTF8ToString(lines).split("\n");
          Shiokaze.canvas.text(HEAPF64.subarray(look >> 3, (look >> 3) + 11), font, pixel_size, color,
                               outline, outline_width, spread,
                               HEAPF64.subarray(places >> 3, (places >> 3) + 2 * texts.length), texts);
      });

}  // namespace

Affine Affine::then(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
}

stage::Point Affine::map(stage::Point point) const {
    return {a * point.x + c * point.y + e, b * point.x + d * point.y + f};
}

bool Pixels::intersects(const Pixels& other) const {
    return !(*this & other).empty();
}

Pixels Pixels::operator&(const Pixels& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

Pixels Pixels::operator|(const Pixels& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

// What an element inherits from its ancestors.
struct Painter::Look {
    Affine transform;
    double alpha = 1;
    Tint tint;
    std::optional<Pixels> clip;  // on the device, within all the clipping groups around it
};

// One shape, picture or text as it is drawn, with all that decides its pixels.
struct Painter::Item {
    const Element* element = nullptr;  // which one: compared, never followed
    Element::Kind kind = Element::Kind::shape;
    Look look;
    stage::Rect box;
    Shape shape;
    std::string picture;
    std::string text;
    stage::TextStyle style;
    std::shared_ptr<const LaidText> laid;
    Pixels touches;

    bool looks_like(const Item& other) const {
        return kind == other.kind && look.transform == other.look.transform &&
               look.alpha == other.look.alpha && look.tint == other.look.tint &&
               look.clip == other.look.clip && box == other.box && shape == other.shape &&
               picture == other.picture && text == other.text && style == other.style;
    }
};

struct Painter::Drawn {
    double background = 0;
    int width = 0;
    int height = 0;
    double scale = 0;
    std::vector<Item> items;  // from the back to the front
};

Painter::Painter(TextLayout& text_layout) : text_layout_(text_layout) {}

Painter::~Painter() = default;

void Painter::gather(Drawn& drawn, const Element& element, const Look& outer) {
    if (!element.showing() || element.alpha() == 0) return;
    Look look{outer.transform, outer.alpha * element.alpha(), nested(outer.tint, element.tint()), outer.clip};
    const double turn = element.rotation() * std::numbers::pi / 180;
    look.transform = look.transform.then({1, 0, 0, 1, element.x(), element.y()})
                         .then({std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 0, 0})
                         .then({element.scale().x, 0, 0, element.scale().y, 0, 0});
    const stage::Rect& box = element.box();

    if (element.kind() == Element::Kind::group) {
        if (element.clips()) {
            const Pixels area = touched(look.transform, box);
            look.clip = look.clip ? *look.clip & area : area;
        }
        for (const auto& child : element.children()) gather(drawn, *child, look);
        return;
    }
    if (element.kind() == Element::Kind::area) return;
    if (element.kind() == Element::Kind::text && (element.text().empty() || &element == being_edited_))
        return;

    Item item{.element = &element, .kind = element.kind(), .look = look, .box = box};
    if (item.kind == Element::Kind::shape) {
        item.shape = element.shape();
        item.touches = touched(look.transform, shape_reach(item.shape, box));
    } else if (item.kind == Element::Kind::picture) {
        item.picture = element.picture();
        item.touches = touched(look.transform, box);
    } else {
        item.text = element.text();
        item.style = element.text_style();
        item.laid = text_layout_.lay_out(item.text, item.style, box);
        item.touches = touched(look.transform,
                               text_reach(*item.laid, item.style, text_origin(*item.laid, item.style, box)));
    }
    if (look.clip) item.touches = item.touches & *look.clip;
    drawn.items.push_back(std::move(item));
}

std::vector<Pixels> Painter::update(int width, int height, double scale, stage::Stage& stage,
                                    const Element* being_edited) {
    auto drawn = std::make_unique<Drawn>();
    drawn->background = packed(stage.color("night"), {});
    drawn->width = width;
    drawn->height = height;
    drawn->scale = scale;
    being_edited_ = being_edited;
    gather(*drawn, stage.root(), {.transform = {scale, 0, 0, scale, 0, 0}});

    const bool same_canvas = shown_ && shown_->width == width && shown_->height == height &&
                             shown_->scale == scale && shown_->background == drawn->background;
    const std::vector<Pixels> region =
        same_canvas ? changes(*shown_, *drawn) : std::vector<Pixels>{{0, 0, width, height}};
    shown_ = std::move(drawn);
    if (!region.empty()) paint(*shown_, region);
    return region;
}

void Painter::forget() {
    shown_.reset();
}

// The pixels where two frames differ: where an item went, came or changed. When items that stay the
// same have changed places in the list, what lies above what may have changed, and that is everywhere.
std::vector<Pixels> Painter::changes(const Drawn& shown, const Drawn& next) {
    const Pixels everywhere{0, 0, next.width, next.height};
    const std::vector<Item>& before = shown.items;
    std::unordered_map<const Element*, std::size_t> place;
    for (std::size_t index = 0; index < before.size(); ++index) place[before[index].element] = index;
    std::vector<bool> stayed(before.size());
    std::vector<Pixels> changed;
    std::optional<std::size_t> last_same;
    for (const Item& item : next.items) {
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

    std::vector<Pixels> region;
    if (changed.size() > separate_changes) {
        Pixels around;
        for (const Pixels& rect : changed) around = around | rect;
        changed = {around};
    }
    for (const Pixels& rect : changed) {
        const Pixels within = rect & everywhere;
        if (!within.empty()) region.push_back(within);
    }
    return region;
}

void Painter::paint(const Drawn& drawn, const std::vector<Pixels>& region) {
    std::vector<int> rects;
    for (const Pixels& rect : region) rects.insert(rects.end(), {rect.x, rect.y, rect.width, rect.height});
    canvas_begin(rects.data(), static_cast<int>(region.size()), drawn.background);
    for (const Item& item : drawn.items) {
        if (std::none_of(region.begin(), region.end(),
                         [&](const Pixels& rect) { return rect.intersects(item.touches); }))
            continue;
        const Affine& to = item.look.transform;
        const Pixels clip = item.look.clip.value_or(Pixels{0, 0, -1, -1});
        const double look[] = {to.a,
                               to.b,
                               to.c,
                               to.d,
                               to.e,
                               to.f,
                               item.look.alpha,
                               static_cast<double>(clip.x),
                               static_cast<double>(clip.y),
                               static_cast<double>(clip.width),
                               static_cast<double>(clip.height)};
        const stage::Rect& box = item.box;
        const Tint& tint = item.look.tint;
        if (item.kind == Element::Kind::shape) {
            const Shape& shape = item.shape;
            std::vector<double> points;
            for (const auto [x, y] : shape.points) points.insert(points.end(), {x, y});
            canvas_shape(look, base::code(shape.form), box.x, box.y, box.width, box.height, shape.radius,
                         packed(shape.fill, tint), packed(shape.fill_bottom, tint),
                         packed(shape.stroke, tint), shape.stroke_width, shape.dash, points.data(),
                         static_cast<int>(shape.points.size()));
        } else if (item.kind == Element::Kind::picture) {
            const int pixel_width = base::round_int(box.width * std::hypot(to.a, to.b));
            const int pixel_height = base::round_int(box.height * std::hypot(to.c, to.d));
            if (item.picture.empty() || pixel_width <= 0 || pixel_height <= 0) continue;
            // Laid on whole device pixels, the picture is copied instead of resampled: sharp and quick.
            const bool straight = to.b == 0 && to.c == 0 && to.a > 0 && to.d > 0;
            const stage::Point corner = to.map({box.x, box.y});
            const double tint_values[] = {tint.multiplier[0], tint.multiplier[1], tint.multiplier[2],
                                          tint.offset[0],     tint.offset[1],     tint.offset[2]};
            canvas_picture(look, item.picture.c_str(), box.x, box.y, box.width, box.height,
                           base::round_int(corner.x), base::round_int(corner.y), pixel_width, pixel_height,
                           straight ? 1 : 0, tint_values);
        } else {
            const LaidText& laid = *item.laid;
            const stage::TextStyle& style = item.style;
            const stage::Point origin = text_origin(laid, style, box);
            std::vector<double> places;
            std::string lines;
            for (const LaidLine& line : laid.lines) {
                places.insert(places.end(), {origin.x + line.x, origin.y + line.baseline});
                if (!lines.empty() || &line != &laid.lines.front()) lines += '\n';
                lines += line.text;
            }
            // The fonts have one weight; bold is struck twice, a little apart, as on the desktop.
            const double spread = style.bold ? laid.size / 70 : 0;
            canvas_text(look, base::code(style.font), laid.pixel_size, packed(style.color, tint),
                        packed(style.outline, tint), style.outline_width, spread, places.data(),
                        lines.c_str());
        }
    }
    canvas_end();
}

}  // namespace web
