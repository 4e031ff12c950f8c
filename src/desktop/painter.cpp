#include "desktop/painter.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>

#include "base/number.h"

namespace desktop {
namespace {

using stage::Element;
using stage::Shape;
using stage::Tint;

QRectF to_qt(const stage::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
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

QBrush brush_for(const Shape& shape, const QRectF& box, const Tint& tint) {
    if (!shape.fill) return Qt::NoBrush;
    if (!shape.fill_bottom) return desktop::to_qt(*shape.fill, tint);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, desktop::to_qt(*shape.fill, tint));
    gradient.setColorAt(1, desktop::to_qt(*shape.fill_bottom, tint));
    return gradient;
}

QPen round_pen(const QColor& color, double width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QPen pen_for(const Shape& shape, const Tint& tint) {
    if (!shape.stroke) return Qt::NoPen;
    QPen pen = round_pen(desktop::to_qt(*shape.stroke, tint), shape.stroke_width);
    const double dash = shape.dash / shape.stroke_width;
    if (dash > 0) pen.setDashPattern({dash, dash + 1});
    return pen;
}

void trace_shape(QPainter& painter, const Shape& shape, const QRectF& box) {
    if (shape.form == Shape::Form::polygon) {
        QPolygonF corners;
        for (const auto [x, y] : shape.points) corners << QPointF(x, y);
        corners.size() == 2 ? painter.drawPolyline(corners) : painter.drawPolygon(corners);
    } else if (box.isEmpty()) {
        return;
    } else if (shape.form == Shape::Form::ellipse) {
        painter.drawEllipse(box);
    } else {
        const double radius = std::min({shape.radius, box.width() / 2, box.height() / 2});
        painter.drawRoundedRect(box, radius, radius);
    }
}

QRectF shape_reach(const Shape& shape, const QRectF& box) {
    QRectF reach = box;
    if (shape.form == Shape::Form::polygon) {
        QPolygonF corners;
        for (const auto [x, y] : shape.points) corners << QPointF(x, y);
        reach = corners.boundingRect();
    }
    const double stroke = shape.stroke ? shape.stroke_width / 2 : 0;
    return reach.adjusted(-stroke, -stroke, stroke, stroke);
}

void add_colour(QByteArray& key, const QColor& colour) {
    Strokes::add(key, static_cast<double>(colour.rgba()));
}

void paint_shape(QPainter& painter, const Shape& shape, const QRectF& box, const Tint& tint,
                 Strokes& strokes) {
    painter.setBrush(brush_for(shape, box, tint));
    const QPen pen = pen_for(shape, tint);
    if (!shape.stroke || shape.dash <= 0) {
        painter.setPen(pen);
        trace_shape(painter, shape, box);
        return;
    }
    // The fill first, as in one call, and then the dashes as they were drawn before.
    painter.setPen(Qt::NoPen);
    if (shape.fill) trace_shape(painter, shape, box);
    QByteArray key;
    for (const double part : {1.0 * base::code(shape.form), shape.radius, box.x(), box.y(), box.width(),
                              box.height(), shape.stroke_width, shape.dash})
        Strokes::add(key, part);
    for (const auto [x, y] : shape.points) {
        Strokes::add(key, x);
        Strokes::add(key, y);
    }
    add_colour(key, pen.color());
    strokes.draw(painter, shape_reach(shape, box), std::move(key), [&](QPainter& inner) {
        inner.setPen(pen);
        inner.setBrush(Qt::NoBrush);
        trace_shape(inner, shape, box);
    });
}

// Beyond its field, a text's glyphs, outline and double strike reach no further than this.
QRectF text_reach(const ShapedText& text, const stage::TextStyle& style) {
    QRectF reach;
    for (const QGlyphRun& run : text.runs) reach |= run.boundingRect();
    const double margin = style.size * 0.3 + (style.outline ? style.outline_width : 0);
    return reach.adjusted(-margin, -margin, margin, margin);
}

// The painter is at the top left corner of the block of lines.
void draw_glyphs(QPainter& painter, const ShapedText& text, const stage::TextStyle& style,
                 const QColor& color) {
    painter.setPen(color);
    // The fonts have one weight, and Qt's own emboldening clogs dense kanji. Striking twice does not.
    const double spread = style.bold ? style.size / 70 : 0;
    for (const QGlyphRun& run : text.runs) {
        painter.drawGlyphRun({-spread, 0}, run);
        if (style.bold) painter.drawGlyphRun({spread, 0}, run);
    }
}

// Where a text's glyphs start, from the top left corner of its field.
QPointF text_origin(const ShapedText& text, const stage::TextStyle& style, const stage::Rect& field) {
    return {field.x, field.y + (field.height - text.block_height) * base::code(style.vertical) / 2};
}

// The device pixels that drawing `local` through `transform` may touch, antialiasing included.
QRect touched(const QTransform& transform, const QRectF& local) {
    return transform.mapRect(local).toAlignedRect().adjusted(-1, -1, 1, 1);
}

// Qt's raster engine splits every large fill over the application's thread pool, unless it already runs
// on one of that pool's threads. On a busy machine the hand-offs cost more than they save: they doubled
// the time of a frame at 2×. So a frame is painted on one pooled thread, in one hand-off, while this
// thread waits for it.
template <typename Work>
void on_a_pooled_thread(Work&& work) {
    QSemaphore done;
    std::exception_ptr failure;
    QThreadPool::globalInstance()->start([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    if (failure) std::rethrow_exception(failure);
}

// Changes of more places than this are repainted as one rectangle around them all.
constexpr std::size_t separate_changes = 12;

}  // namespace

QColor to_qt(stage::Color color, const Tint& tint) {
    const auto channel = [&](int index) {
        const unsigned value = color.rgb >> (16 - 8 * index) & 0xFF;
        return std::clamp(base::round_int(value * tint.multiplier[index] + tint.offset[index]), 0, 255);
    };
    return {channel(0), channel(1), channel(2), base::round_int(color.alpha * 255)};
}

// What an element inherits from its ancestors.
struct Painter::Look {
    QTransform transform;
    double alpha = 1;
    Tint tint;
    int clip = -1;  // the innermost clipping group around it, in Drawn::clips
};

// A group that clips its children to its box.
struct Painter::Clip {
    QTransform transform;
    QRectF box;
    int outer = -1;
    QRectF area;  // on the device, within the outer clips too
};

// One shape, picture or text as it is drawn, with all that decides its pixels.
struct Painter::Item {
    const Element* element = nullptr;  // which one: compared, never followed
    Element::Kind kind = Element::Kind::shape;
    QTransform transform;
    double alpha = 1;
    Tint tint;
    int clip = -1;
    QRectF clip_area;
    stage::Rect box;
    Shape shape;
    std::string picture;
    std::string text;
    stage::TextStyle style;
    std::shared_ptr<const ShapedText> shaped;
    QRect touches;  // the device pixels that it may change

    // The device pixels that it paints over whole with an opaque colour, so that nothing drawn before
    // shows there: the inside of an opaque fill, short of its curves and its antialiased edges. Empty for
    // whatever may let what lies beneath show through.
    QRect hides() const;

    // Whether the two draw the same pixels, wherever they are in the list.
    bool looks_like(const Item& other) const {
        return kind == other.kind && transform == other.transform && alpha == other.alpha &&
               tint == other.tint && clip_area == other.clip_area && box == other.box &&
               shape == other.shape && picture == other.picture && text == other.text && style == other.style;
    }
};

QRect Painter::Item::hides() const {
    const auto opaque = [&](const std::optional<stage::Color>& color) {
        return !color || desktop::to_qt(*color).alpha() == 255;
    };
    if (kind != Element::Kind::shape || alpha < 1 || !shape.fill || !opaque(shape.fill) ||
        !opaque(shape.fill_bottom) || shape.form == Shape::Form::polygon)
        return {};
    if (transform.isRotating() || transform.m11() <= 0 || transform.m22() <= 0) return {};
    // The largest rectangle within the curves: through the points of the ellipse or the rounded corners
    // at 45 degrees.
    constexpr double curve_inset = 1 - 0.70710678118654752;
    QRectF inside = to_qt(box);
    if (shape.form == Shape::Form::ellipse) {
        inside.adjust(inside.width() / 2 * curve_inset, inside.height() / 2 * curve_inset,
                      -inside.width() / 2 * curve_inset, -inside.height() / 2 * curve_inset);
    } else {
        const double inset = std::min({shape.radius, inside.width() / 2, inside.height() / 2}) * curve_inset;
        inside.adjust(inset, inset, -inset, -inset);
    }
    // The pixels wholly inside, less one more all round for the antialiasing.
    const auto whole_pixels = [](const QRectF& area) {
        return QRect(
            QPoint(static_cast<int>(std::ceil(area.left())) + 1, static_cast<int>(std::ceil(area.top())) + 1),
            QPoint(static_cast<int>(std::floor(area.right())) - 2,
                   static_cast<int>(std::floor(area.bottom())) - 2));
    };
    QRect hidden = whole_pixels(transform.mapRect(inside));
    if (clip >= 0) hidden &= whole_pixels(clip_area);
    return hidden.isValid() ? hidden : QRect();
}

struct Painter::Drawn {
    QColor background;
    QSize size;  // of the frame, for an update
    double scale = 0;
    std::vector<Clip> clips;
    std::vector<Item> items;  // from the back to the front
};

Painter::Painter(TextLayout& text_layout, base::Bundle pictures)
    : text_layout_(text_layout), pictures_(pictures) {}

Painter::~Painter() = default;

Painter::Drawn Painter::gather(stage::Stage& stage, const QTransform& to_device,
                               const Element* being_edited) {
    being_edited_ = being_edited;
    Drawn drawn;
    drawn.background = to_qt(stage.color("night"));
    gather_element(drawn, stage.root(), {to_device});
    return drawn;
}

void Painter::gather_element(Drawn& drawn, const Element& element, const Look& outer) {
    if (!element.showing() || element.alpha() == 0) return;
    Look look{outer.transform, outer.alpha * element.alpha(), nested(outer.tint, element.tint()), outer.clip};
    look.transform.translate(element.x(), element.y());
    look.transform.rotate(element.rotation());
    look.transform.scale(element.scale().x, element.scale().y);
    const QRectF box = to_qt(element.box());

    if (element.kind() == Element::Kind::group) {
        if (element.clips()) {
            QRectF area = look.transform.mapRect(box);
            if (look.clip >= 0) area &= drawn.clips[static_cast<std::size_t>(look.clip)].area;
            drawn.clips.push_back({look.transform, box, look.clip, area});
            look.clip = static_cast<int>(drawn.clips.size() - 1);
        }
        for (const auto& child : element.children()) gather_element(drawn, *child, look);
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
              .box = element.box()};
    if (look.clip >= 0) item.clip_area = drawn.clips[static_cast<std::size_t>(look.clip)].area;

    if (item.kind == Element::Kind::shape) {
        item.shape = element.shape();
        item.touches = touched(look.transform, shape_reach(item.shape, box));
    } else if (item.kind == Element::Kind::picture) {
        item.picture = element.picture();
        item.touches = touched(look.transform, box);
    } else {
        item.text = element.text();
        item.style = element.text_style();
        item.shaped = text_layout_.shape(item.text, item.style, item.box);
        const QRectF reach = text_reach(*item.shaped, item.style);
        item.touches =
            touched(look.transform, reach.translated(text_origin(*item.shaped, item.style, item.box)));
    }
    if (look.clip >= 0) item.touches &= item.clip_area.toAlignedRect();
    drawn.items.push_back(std::move(item));
}

void Painter::paint(QPainter& painter, stage::Stage& stage, const Element* being_edited) {
    const Drawn drawn = gather(stage, painter.transform(), being_edited);
    const QRectF whole(0, 0, stage::stage_width, stage::stage_height);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(whole, Qt::IntersectClip);
    painter.fillRect(whole, drawn.background);
    paint_items(painter, drawn, nullptr);
    painter.restore();
}

QRegion Painter::update(QImage& frame, double scale, stage::Stage& stage, const Element* being_edited) {
    auto drawn = std::make_unique<Drawn>(gather(stage, QTransform::fromScale(scale, scale), being_edited));
    drawn->size = frame.size();
    drawn->scale = scale;
    const QRect everywhere = frame.rect();
    const bool same_frame = shown_ && shown_->size == drawn->size && shown_->scale == scale &&
                            shown_->background == drawn->background;
    const QRegion region = same_frame ? changes(*shown_, *drawn, everywhere) : everywhere;
    shown_ = std::move(drawn);
    if (region.isEmpty()) return region;

    on_a_pooled_thread([&] {
        const QRectF whole(0, 0, stage::stage_width, stage::stage_height);
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setClipRegion(region);
        painter.fillRect(everywhere, shown_->background);
        painter.scale(scale, scale);
        painter.setClipRect(whole, Qt::IntersectClip);
        paint_items(painter, *shown_, &region);
    });
    return region;
}

// The pixels where two frames differ: where an item went, came or changed. When items that stay the
// same have changed places in the list, what lies above what may have changed, and that is everywhere.
QRegion Painter::changes(const Drawn& shown, const Drawn& next, const QRect& everywhere) {
    const std::vector<Item>& before = shown.items;
    const std::vector<Item>& after = next.items;
    std::unordered_map<const Element*, std::size_t> place;
    for (std::size_t index = 0; index < before.size(); ++index) place[before[index].element] = index;
    std::vector<bool> stayed(before.size());
    std::vector<QRect> changed;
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
            if (last_same && found->second < *last_same) return everywhere;
            last_same = found->second;
        }
    }
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (!stayed[index]) changed.push_back(before[index].touches);
    }

    QRegion region;
    if (changed.size() > separate_changes) {
        QRect around;
        for (const QRect& rect : changed) around |= rect;
        region = around;
    } else {
        for (const QRect& rect : changed) region += rect;
    }
    return region & everywhere;
}

void Painter::forget() {
    shown_.reset();
}

QImage Painter::photograph(stage::Stage& stage, double scale, Texts texts) {
    QImage image(base::round_int(stage::stage_width * scale), base::round_int(stage::stage_height * scale),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    texts_ = texts;
    recording_.emplace();
    paint(painter, stage);
    photographed_texts_ = std::move(*recording_);
    recording_.reset();
    texts_ = Texts::as_they_are;
    return image;
}

QColor Painter::flipped(const QColor& color) {
    const auto far_end = [](int channel) { return channel < 128 ? 255 : 0; };
    return {far_end(color.red()), far_end(color.green()), far_end(color.blue()), color.alpha()};
}

QImage Painter::coverage(const PaintedText& text, const QRect& area) {
    QImage image(area.size(), QImage::Format_Alpha8);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing);
    painter.setTransform(text.to_pixels * QTransform::fromTranslate(-area.x(), -area.y()));
    const stage::Element& element = *text.element;
    const auto shaped = text_layout_.shape(element.text(), element.text_style(), element.box());
    painter.translate(text_origin(*shaped, element.text_style(), element.box()));
    draw_glyphs(painter, *shaped, element.text_style(), Qt::white);
    return image;
}

// Which items a later one paints over whole, so that none of their pixels would show. Most taps open or
// close a window over the screen, and what lies beneath its opaque panels need not be drawn.
std::vector<bool> Painter::hidden_items(const std::vector<Item>& items) {
    // The larger opaque areas painted so far, from the front back; a few suffice.
    constexpr std::size_t covers_kept = 32;
    constexpr long least_cover = 64 * 64;
    std::vector<QRect> covers;
    std::vector<bool> hidden(items.size());
    for (std::size_t index = items.size(); index-- > 0;) {
        const Item& item = items[index];
        hidden[index] = std::any_of(covers.begin(), covers.end(),
                                    [&](const QRect& cover) { return cover.contains(item.touches); });
        if (hidden[index] || covers.size() >= covers_kept) continue;
        const QRect cover = item.hides();
        if (static_cast<long>(cover.width()) * cover.height() >= least_cover) covers.push_back(cover);
    }
    return hidden;
}

void Painter::paint_items(QPainter& painter, const Drawn& drawn, const QRegion* only) {
    // A photograph paints every item, and records every text, covered or not.
    const std::vector<bool> hidden = only ? hidden_items(drawn.items) : std::vector<bool>(drawn.items.size());
    for (std::size_t index = 0; index < drawn.items.size(); ++index) {
        const Item& item = drawn.items[index];
        if (hidden[index] || (only && !only->intersects(item.touches))) continue;
        const bool clipped = item.clip >= 0;
        if (clipped) {
            painter.save();
            // From the outermost clip in.
            std::vector<const Clip*> clips;
            for (int index = item.clip; index >= 0;
                 index = drawn.clips[static_cast<std::size_t>(index)].outer)
                clips.push_back(&drawn.clips[static_cast<std::size_t>(index)]);
            for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip) {
                painter.setTransform((*clip)->transform);
                painter.setClipRect((*clip)->box, Qt::IntersectClip);
            }
        }
        painter.setTransform(item.transform);
        painter.setOpacity(item.alpha);
        if (item.kind == Element::Kind::shape)
            paint_shape(painter, item.shape, to_qt(item.box), item.tint, strokes_);
        if (item.kind == Element::Kind::picture) paint_picture(painter, item);
        if (item.kind == Element::Kind::text) paint_text(painter, item);
        if (clipped) painter.restore();
    }
}

void Painter::paint_picture(QPainter& painter, const Item& item) {
    const QRectF box = to_qt(item.box);
    const QTransform to_pixels = painter.deviceTransform();
    const QSize pixels(base::round_int(box.width() * std::hypot(to_pixels.m11(), to_pixels.m12())),
                       base::round_int(box.height() * std::hypot(to_pixels.m21(), to_pixels.m22())));
    const QImage image = pictures_.get(item.picture, pixels, item.tint);
    if (image.isNull()) return;

    if (to_pixels.isRotating() || to_pixels.m11() < 0 || to_pixels.m22() < 0) {
        painter.drawImage(box, image);
        return;
    }
    // Laid on whole device pixels, the picture is copied instead of resampled: sharp and quick.
    painter.setTransform(to_pixels.inverted() * item.transform);
    painter.drawImage(to_pixels.map(box.topLeft()).toPoint(), image);
}

void Painter::paint_text(QPainter& painter, const Item& item) {
    const stage::TextStyle& style = item.style;
    const ShapedText& text = *item.shaped;
    if (recording_) {
        QColor color = to_qt(style.color, item.tint);
        color.setAlphaF(static_cast<float>(color.alphaF() * painter.opacity()));
        recording_->push_back(
            {item.element, painter.deviceTransform(), color,
             style.outline ? std::optional(to_qt(*style.outline, item.tint)) : std::nullopt});
    }
    if (texts_ == Texts::left_out) return;
    const auto colour = [&](stage::Color color) {
        const QColor painted = to_qt(color, item.tint);
        return texts_ == Texts::flipped ? flipped(painted) : painted;
    };
    painter.translate(text_origin(text, style, item.box));

    if (style.outline) {
        const QPen pen = round_pen(colour(*style.outline), style.outline_width);
        // What decides the glyphs and where they lie from the origin, as the text layout keys them.
        QByteArray key;
        Strokes::add(key, item.text);
        for (const double part : {style.size, style.min_size, style.line_height, item.box.width,
                                  item.box.height, 1.0 * style.wrap, 1.0 * base::code(style.font),
                                  1.0 * base::code(style.horizontal), style.outline_width})
            Strokes::add(key, part);
        add_colour(key, pen.color());
        const double half = style.outline_width / 2;
        const QRectF reach = text.outline().controlPointRect().adjusted(-half, -half, half, half);
        strokes_.draw(painter, reach, std::move(key),
                      [&](QPainter& inner) { inner.strokePath(text.outline(), pen); });
    }
    draw_glyphs(painter, text, style, colour(style.color));
}

}  // namespace desktop
