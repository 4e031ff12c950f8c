#include "web/painter.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/number.h"
#include "base/text.h"

namespace web {
namespace {

using paint::Item;
using paint::Pixels;
using stage::Element;
using stage::Tint;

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

// The canvas's side, in the page's script.
EM_JS(void, canvas_begin, (const int* rects, int count, double background),
      { Shiokaze.canvas.begin(HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count), background); });
EM_JS(void, canvas_end, (), { Shiokaze.canvas.end(); });
// The canvas's pixels kept aside whole, and put back whole.
EM_JS(void, canvas_keep, (), { Shiokaze.canvas.keep(); });
EM_JS(void, canvas_put_back, (), { Shiokaze.canvas.putBack(); });
EM_JS(void, canvas_shape,
      (const double* look, int form, double x, double y, double width, double height, double radius,
       double fill, double fill_bottom, double stroke, double stroke_width, double dash, const double* points,
       int count),
      {
          Shiokaze.canvas.shape(HEAPF64.subarray(look >> 3, (look >> 3) + 11), form, x, y, width, height,
                                radius, fill, fill_bottom, stroke, stroke_width, dash,
                                HEAPF64.subarray(points >> 3, (points >> 3) + 2 * count));
      });
// Gives 0 while the page is still fetching the picture, which it then draws when it has come.
EM_JS(int, canvas_picture,
      (const double* look, const char* name, double x, double y, double width, double height, int pixel_x,
       int pixel_y, int pixel_width, int pixel_height, int straight, const double* tint),
      {
          return Shiokaze.canvas.picture(HEAPF64.subarray(look >> 3, (look >> 3) + 11), UTF8ToString(name), x,
                                         y, width, height, pixel_x, pixel_y, pixel_width, pixel_height,
                                         straight, HEAPF64.subarray(tint >> 3, (tint >> 3) + 6));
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

// With `stroked` false, the shape's fill without its stroke.
void paint_shape(const double* look, const Item& item, bool stroked) {
    const stage::Shape& shape = item.shape;
    std::vector<double> points;
    for (const auto [x, y] : shape.points) points.insert(points.end(), {x, y});
    canvas_shape(look, base::code(shape.form), item.box.x, item.box.y, item.box.width, item.box.height,
                 shape.radius, packed(shape.fill, item.tint), packed(shape.fill_bottom, item.tint),
                 stroked ? packed(shape.stroke, item.tint) : -1, shape.stroke_width, shape.dash,
                 points.data(), static_cast<int>(shape.points.size()));
}

int pixel_width(const Item& item) {
    return base::round_int(item.box.width * std::hypot(item.transform.m11, item.transform.m12));
}
int pixel_height(const Item& item) {
    return base::round_int(item.box.height * std::hypot(item.transform.m21, item.transform.m22));
}

// Gives false while the page is still fetching the picture.
bool paint_picture(const double* look, const Item& item) {
    const paint::Transform& to = item.transform;
    const stage::Rect& box = item.box;
    const int width = pixel_width(item);
    const int height = pixel_height(item);
    if (item.picture.empty() || width <= 0 || height <= 0) return true;
    // Laid on whole device pixels, the picture is copied instead of resampled: sharp and quick.
    const bool straight = !to.rotates() && to.m11 > 0 && to.m22 > 0;
    const stage::Point corner = to.map(stage::Point{box.x, box.y});
    const Tint& tint = item.tint;
    const double tint_values[] = {tint.multiplier[0], tint.multiplier[1], tint.multiplier[2],
                                  tint.offset[0],     tint.offset[1],     tint.offset[2]};
    return canvas_picture(look, item.picture.c_str(), box.x, box.y, box.width, box.height,
                          base::round_int(corner.x), base::round_int(corner.y), width, height,
                          straight ? 1 : 0, tint_values) != 0;
}

void paint_text(const double* look, const Item& item) {
    const auto& laid = static_cast<const LaidText&>(*item.laid_out);
    const stage::TextStyle& style = item.style;
    const stage::Point origin = laid.origin(style, item.box);
    std::vector<double> places;
    std::string lines;
    for (std::size_t index = 0; index < laid.lines.size(); ++index) {
        const LaidLine& line = laid.lines[index];
        places.insert(places.end(), {origin.x + line.x, origin.y + line.baseline});
        if (index > 0) lines += '\n';
        lines += line.text;
    }
    canvas_text(look, base::code(style.font), laid.pixel_size, packed(style.color, item.tint),
                packed(style.outline, item.tint), style.outline_width, paint::bold_spread(style),
                places.data(), lines.c_str());
}

// The look of an item: its transform and alpha, and the clip around it on the device (none when -1 wide).
std::array<double, 11> look_of(const Item& item, const stage::Rect& clip) {
    const paint::Transform& to = item.transform;
    return {to.m11,     to.m12, to.m21, to.m22,     to.dx,      to.dy,
            item.alpha, clip.x, clip.y, clip.width, clip.height};
}

std::vector<int> rects_of(const std::vector<Pixels>& region) {
    std::vector<int> rects;
    for (const Pixels& rect : region)
        rects.insert(rects.end(), {rect.left, rect.top, rect.width(), rect.height()});
    return rects;
}

// Whether `next` is `base` with items drawn over it.
bool lies_beneath(const paint::Frame& base, const paint::Frame& next) {
    return paint::repaint(&base, paint::below(next, paint::new_on_top(base, next))).empty();
}

// The frame's background, or none where an opaque fill of the frame covers the region whole.
double background_of(const paint::Frame& frame, const std::vector<Pixels>& region) {
    const Pixels everywhere{0, 0, frame.width, frame.height};
    const bool covered = std::all_of(region.begin(), region.end(), [&](const Pixels& rect) {
        return std::any_of(frame.items.begin(), frame.items.end(), [&](const Item& item) {
            return item.hides(everywhere).contains(rect & everywhere);
        });
    });
    return covered ? -1 : packed(frame.background, {});
}

std::string picture_key(const Item& item) {
    return base::cat(item.picture, " ", pixel_width(item), " ", pixel_height(item), " ",
                     item.tint.multiplier[0], " ", item.tint.multiplier[1], " ", item.tint.multiplier[2], " ",
                     item.tint.offset[0], " ", item.tint.offset[1], " ", item.tint.offset[2]);
}

// Drawn through a clip that lets nothing through: the page fetches the picture, or rasterises and keeps it
// once it has it, and the canvas stays as it is. Gives false while it is still fetching it.
bool prepare_picture(const Item& item) {
    const stage::Rect nothing{0, 0, 0, 0};
    return paint_picture(look_of(item, nothing).data(), item);
}

}  // namespace

void Painter::forget() {
    shown_.reset();
    kept_.reset();
    exact_ = false;
    prepared_.clear();
}

void Painter::prepare_covered_pictures() {
    for (auto at = covered_.begin(); at != covered_.end();) {
        // One still coming stays, to be rasterised once it has come (picture_came).
        if (!prepare_picture(at->second)) {
            ++at;
            continue;
        }
        prepared_.insert(at->first);
        at = covered_.erase(at);
    }
}

std::vector<Pixels> Painter::update(int width, int height, double scale, stage::Stage& stage,
                                    const Element* being_edited) {
    auto frame = std::make_unique<paint::Frame>(
        paint::gather(stage, paint::Transform::scaling(scale), text_layout_, being_edited));
    frame->width = width;
    frame->height = height;
    frame->scale = scale;
    const std::vector<Pixels> region = paint::repaint(shown_.get(), *frame);
    if (!region.empty()) paint(*frame, region);
    shown_ = std::move(frame);
    return region;
}

void Painter::paint(const paint::Frame& next, const std::vector<Pixels>& region) {
    const Pixels everywhere{0, 0, next.width, next.height};
    const bool whole = region.size() == 1 && region[0] == everywhere;
    // What lies beneath the items on top of a frame painted whole, as the screen beneath a panel that opens
    // or closes over it, is the same as the pixels kept, put back, or as what the canvas shows, kept for
    // when the panel goes.
    if (whole && kept_) {
        const std::size_t top = paint::new_on_top(*kept_, next);
        if (paint::repaint(kept_.get(), paint::below(next, top)).empty()) return paint_over(next, top, true);
    }
    if (whole && exact_) {
        const std::size_t top = paint::new_on_top(*shown_, next);
        paint::Frame beneath = paint::below(next, top);
        if (top < next.items.size() && paint::repaint(shown_.get(), beneath).empty()) {
            kept_ = std::make_unique<paint::Frame>(std::move(beneath));
            return paint_over(next, top, false);
        }
    }
    // A frame painted whole is kept before it is painted over in part, unless what is kept lies beneath it.
    if (!whole && exact_ && !(kept_ && lies_beneath(*kept_, *shown_))) {
        canvas_keep();
        kept_ = std::make_unique<paint::Frame>(*shown_);
    }
    const std::vector<int> rects = rects_of(region);
    canvas_begin(rects.data(), static_cast<int>(region.size()), background_of(next, region));
    paint_items(next, 0, region);
    canvas_end();
    exact_ = whole;
}

void Painter::paint_over(const paint::Frame& next, std::size_t top, bool put_back) {
    const Pixels everywhere{0, 0, next.width, next.height};
    const std::vector<int> rects = rects_of({everywhere});
    canvas_begin(rects.data(), 1, -1);
    if (put_back) {
        canvas_put_back();
    } else {
        canvas_keep();
    }
    paint_items(next, top, {everywhere});
    canvas_end();
    exact_ = true;
}

void Painter::paint_items(const paint::Frame& frame, std::size_t first, const std::vector<Pixels>& region) {
    const Pixels everywhere{0, 0, frame.width, frame.height};
    // What a later opaque fill covers is not drawn: neither an item that it covers whole, nor the part of
    // a large picture or rectangle that it covers (a screen's backdrop beneath a panel).
    const std::vector<std::vector<Pixels>> parts = paint::uncovered(frame);
    const auto in_region = [&](const Pixels& pixels) {
        return std::any_of(region.begin(), region.end(),
                           [&](const Pixels& rect) { return !(rect & pixels).empty(); });
    };
    for (std::size_t index = first; index < frame.items.size(); ++index) {
        const Item& item = frame.items[index];
        if (!in_region(item.touches)) continue;
        if (parts[index].empty()) {
            // A covered picture is fetched at once, while the page has nothing of it to rasterise, and
            // rasterised later.
            if (item.kind != Element::Kind::picture) continue;
            std::string key = picture_key(item);
            if (prepared_.contains(key)) continue;
            if (fetched_.insert(key).second && prepare_picture(item)) {
                prepared_.insert(std::move(key));
            } else {
                covered_.try_emplace(std::move(key), item);
            }
            continue;
        }
        // An outline around what is repainted, as a window's frame around its text, draws nothing there.
        const Pixels spared = item.inside_stroke();
        const bool stroked =
            spared.empty() || std::any_of(region.begin(), region.end(), [&](const Pixels& rect) {
                const Pixels reached = rect & item.touches;
                return !reached.empty() && !spared.contains(reached);
            });
        if (!stroked && !item.shape.fill) continue;
        // The clip is the upright area of the clipping groups around the item, on the device.
        const stage::Rect none{0, 0, -1, -1};
        const stage::Rect clip = item.clip >= 0 ? item.clip_area : none;
        const auto paint_within = [&](const stage::Rect& within) {
            const auto look = look_of(item, within);
            if (item.kind == Element::Kind::shape) paint_shape(look.data(), item, stroked);
            if (item.kind == Element::Kind::picture) paint_picture(look.data(), item);
            if (item.kind == Element::Kind::text) paint_text(look.data(), item);
        };
        // Only an upright picture or plain rectangle is painted in parts: an engine may antialias a curve, an
        // outline or a slanted edge otherwise when it is clipped, and a text is small.
        const Pixels seen = item.touches & everywhere;
        const bool in_parts =
            !item.transform.rotates() &&
            (item.kind == Element::Kind::picture ||
             (item.kind == Element::Kind::shape && item.shape.form == stage::Shape::Form::rectangle &&
              item.shape.radius <= 0 && !item.shape.stroke));
        if ((parts[index].size() == 1 && parts[index][0] == seen) || !in_parts) {
            paint_within(clip);
            continue;
        }
        for (const Pixels& part : parts[index]) {
            if (!in_region(part)) continue;
            const stage::Rect area{static_cast<double>(part.left), static_cast<double>(part.top),
                                   static_cast<double>(part.width()), static_cast<double>(part.height())};
            const stage::Rect within = item.clip >= 0 ? paint::intersected(clip, area) : area;
            if (!within.empty()) paint_within(within);
        }
    }
}

}  // namespace web
