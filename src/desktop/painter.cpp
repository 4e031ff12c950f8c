/*
 * Draws the stage with QPainter. The stage is first gathered into a flat frame of items, which
 * paint_items then draws in order, each under its own clip, transform and opacity. For the window,
 * update compares the new frame with shown_, the one before it, and repaints only the region that
 * differs; paint draws everything, and photograph uses it to make a separate image and to list the
 * texts in it. Dashed shapes and text outlines are drawn through strokes_, under a key made of
 * what decides their look.
 */
#include "desktop/painter.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <exception>

#include "base/number.h"

namespace desktop {
namespace {

using stage::Element;
using stage::Shape;
using stage::Tint;

QRectF to_qt(const stage::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

QPointF to_qt(stage::Point point) {
    return {point.x, point.y};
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
    // Qt measures dashes in pen widths, and round caps lengthen each dash by one width, which the
    // extra 1 gives back to the gap. With a stroke of 2 and a dash of 6 the pattern is {3, 4}: 8
    // units are inked, caps included, and 6 stay empty.
    const double dash = shape.dash / shape.stroke_width;
    if (dash > 0) pen.setDashPattern({dash, dash + 1});
    return pen;
}

void trace_shape(QPainter& painter, const Shape& shape, const QRectF& box) {
    if (shape.form == Shape::Form::polygon) {
        QPolygonF corners;
        for (const auto [x, y] : shape.points) corners << QPointF(x, y);
        // Two corners make a line. Closed as a polygon it would run back over itself, and
        // returning dashes could fill the gaps.
        corners.size() == 2 ? painter.drawPolyline(corners) : painter.drawPolygon(corners);
    } else if (box.isEmpty()) {
        return;
    } else if (shape.form == Shape::Form::ellipse) {
        painter.drawEllipse(box);
    } else {
        // No more than half of either side: a box of 100 by 20 with a radius of 15 gets 10.
        const double radius = std::min({shape.radius, box.width() / 2, box.height() / 2});
        painter.drawRoundedRect(box, radius, radius);
    }
}

void add_colour(QByteArray& key, const QColor& colour) {
    // A double holds all 32 bits exactly, so different colours give different parts.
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
    // The key has to contain whatever the callback's drawing depends on, or two different strokes
    // would pass for the same one. The fill is left out because the callback draws without a
    // brush, and the tint is already in the pen's colour.
    QByteArray key;
    for (const double part : {1.0 * base::code(shape.form), shape.radius, box.x(), box.y(), box.width(),
                              box.height(), shape.stroke_width, shape.dash})
        Strokes::add(key, part);
    for (const auto [x, y] : shape.points) {
        Strokes::add(key, x);
        Strokes::add(key, y);
    }
    add_colour(key, pen.color());
    const stage::Rect reach = paint::shape_reach(shape, {box.x(), box.y(), box.width(), box.height()});
    strokes.draw(painter, to_qt(reach), std::move(key), [&](QPainter& inner) {
        inner.setPen(pen);
        inner.setBrush(Qt::NoBrush);
        trace_shape(inner, shape, box);
    });
}

// The painter is at the top left corner of the block of lines.
void draw_glyphs(QPainter& painter, const ShapedText& text, const stage::TextStyle& style,
                 const QColor& color) {
    painter.setPen(color);
    const double spread = paint::bold_spread(style);
    for (const QGlyphRun& run : text.runs) {
        painter.drawGlyphRun({-spread, 0}, run);
        // Bold is made by drawing the glyphs twice: a spread of 0.5 puts them at -0.5 and 0.5, so
        // that the text stays centred on its place.
        if (style.bold) painter.drawGlyphRun({spread, 0}, run);
    }
}

// Qt's raster engine splits every large fill over the application's thread pool, unless it already runs
// on one of that pool's threads. On a busy machine the hand-offs cost more than they save: they doubled
// the time of a frame at 2×. So a frame is painted on one pooled thread, in one hand-off, while this
// thread waits for it.
template <typename Work>
void on_a_pooled_thread(Work&& work) {
    // The task uses this stack frame by reference, which is sound only because acquire waits for
    // it. Must not be called from the pool itself: with every pooled thread waiting here, none
    // would be left to do the work.
    QSemaphore done;
    std::exception_ptr failure;
    QThreadPool::globalInstance()->start([&] {
        try {
            work();
        } catch (...) {
            // Carried over to the waiting thread, since an exception that left the pooled one
            // would end the program. The release comes after it on both paths.
            failure = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

QColor to_qt(stage::Color color, const Tint& tint) {
    const auto channel = [&](int index) {
        // Red, green and blue lie at shifts 16, 8 and 0. For 0x336699, index 1 gives 0x66, or 102;
        // a multiplier of 0.5 and an offset of 10 make that 61. The tint leaves alpha alone.
        const unsigned value = color.rgb >> (16 - 8 * index) & 0xFF;
        return std::clamp(base::round_int(value * tint.multiplier[index] + tint.offset[index]), 0, 255);
    };
    return {channel(0), channel(1), channel(2), base::round_int(color.alpha * 255)};
}

QTransform to_qt(const paint::Transform& transform) {
    return {transform.m11, transform.m12, transform.m21, transform.m22, transform.dx, transform.dy};
}

namespace {

QRect to_qt(const paint::Pixels& pixels) {
    return {pixels.left, pixels.top, pixels.width(), pixels.height()};
}

}  // namespace

Painter::Painter(TextLayout& text_layout, base::Bundle pictures)
    : text_layout_(text_layout), pictures_(pictures) {}

Painter::~Painter() = default;

paint::Frame Painter::gather(stage::Stage& stage, const paint::Transform& to_device,
                             const Element* being_edited) {
    return paint::gather(stage, to_device, text_layout_, being_edited);
}

void Painter::paint(QPainter& painter, stage::Stage& stage, const Element* being_edited) {
    const QTransform& to_device = painter.transform();
    // The painter's own transform goes into the items here, because paint_items replaces the
    // transform for each item and does not add to it.
    const paint::Frame drawn = gather(
        stage,
        {to_device.m11(), to_device.m12(), to_device.m21(), to_device.m22(), to_device.dx(), to_device.dy()},
        being_edited);
    const QRectF whole(0, 0, stage::stage_width, stage::stage_height);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(whole, Qt::IntersectClip);
    painter.fillRect(whole, to_qt(drawn.background));
    paint_items(painter, drawn, nullptr);
    painter.restore();
}

// Returns the region it repainted, in pixels of the frame. The image has to hold what the last
// call left in it, as everything outside that region is kept; when it does not, forget has to be
// called first.
QRegion Painter::update(QImage& frame, double scale, stage::Stage& stage, const Element* being_edited) {
    auto drawn =
        std::make_unique<paint::Frame>(gather(stage, paint::Transform::scaling(scale), being_edited));
    drawn->width = frame.width();
    drawn->height = frame.height();
    drawn->scale = scale;
    QRegion region;
    for (const paint::Pixels& pixels : paint::repaint(shown_.get(), *drawn)) region += to_qt(pixels);
    // Done even when nothing needs painting, so that the next call compares with the latest frame.
    // The comparison above still needs the old one.
    shown_ = std::move(drawn);
    if (region.isEmpty()) return region;

    on_a_pooled_thread([&] {
        const QRectF whole(0, 0, stage::stage_width, stage::stage_height);
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The region is in device pixels and has to be set before the painter is scaled; the
        // stage's rectangle is in stage units and follows the scaling.
        painter.setClipRegion(region);
        painter.fillRect(frame.rect(), to_qt(shown_->background));
        painter.scale(scale, scale);
        painter.setClipRect(whole, Qt::IntersectClip);
        paint_items(painter, *shown_, &region);
    });
    return region;
}

void Painter::forget() {
    shown_.reset();
}

QImage Painter::photograph(stage::Stage& stage, double scale, Texts texts) {
    QImage image(base::round_int(stage::stage_width * scale), base::round_int(stage::stage_height * scale),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // texts_ and recording_ are read by paint_text and hold for this one painting only. Both are
    // reset afterwards, so that update paints texts as usual and records none. shown_ is not
    // touched, so a photograph does not disturb the window's next update.
    texts_ = texts;
    recording_.emplace();
    paint(painter, stage);
    photographed_texts_ = std::move(*recording_);
    recording_.reset();
    texts_ = Texts::as_they_are;
    return image;
}

QColor Painter::flipped(const QColor& color) {
    // Each channel goes to whichever end is farther off, so (200, 100, 128) becomes (0, 255, 0)
    // and every channel moves by at least 128.
    const auto far_end = [](int channel) { return channel < 128 ? 255 : 0; };
    return {far_end(color.red()), far_end(color.green()), far_end(color.blue()), color.alpha()};
}

// Gives, for each pixel of the area, how much of it the glyphs cover; the outline is not counted.
// The text is shaped again from its element, which therefore has to be still there and unchanged
// since the photograph.
QImage Painter::coverage(const PaintedText& text, const QRect& area) {
    QImage image(area.size(), QImage::Format_Alpha8);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing);
    // First to device pixels, then the area's corner to the image's: with an area at (40, 10),
    // pixel (45, 12) lands on (5, 2).
    painter.setTransform(text.to_pixels * QTransform::fromTranslate(-area.x(), -area.y()));
    const stage::Element& element = *text.element;
    const auto shaped = text_layout_.shape(element.text(), element.text_style(), element.box());
    painter.translate(to_qt(shaped->origin(element.text_style(), element.box())));
    draw_glyphs(painter, *shaped, element.text_style(), Qt::white);
    return image;
}

void Painter::paint_items(QPainter& painter, const paint::Frame& drawn, const QRegion* only) {
    // A photograph paints every item, and records every text, covered or not.
    const std::vector<bool> hidden =
        only ? paint::hidden_items(drawn) : std::vector<bool>(drawn.items.size());
    for (std::size_t index = 0; index < drawn.items.size(); ++index) {
        const paint::Item& item = drawn.items[index];
        if (only && !only->intersects(to_qt(item.touches))) continue;
        if (hidden[index]) {
            // Rasterised all the same, so that it is ready when what covers it goes.
            if (item.kind == Element::Kind::picture) prepare_picture(item);
            continue;
        }
        const bool clipped = item.clip >= 0;
        if (clipped) {
            // A clip can only be narrowed here, so it takes a restore to undo it. Transform and
            // opacity are set anew for each item and need none.
            painter.save();
            // From the outermost clip in.
            std::vector<const paint::Clip*> clips;
            // Each clip names the one around it, and a negative index ends the chain. If clip 2
            // lies in clip 0, the list is 2, 0 and is applied backwards.
            for (int index = item.clip; index >= 0;
                 index = drawn.clips[static_cast<std::size_t>(index)].outer)
                clips.push_back(&drawn.clips[static_cast<std::size_t>(index)]);
            for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip) {
                painter.setTransform(to_qt((*clip)->transform));
                painter.setClipRect(to_qt((*clip)->box), Qt::IntersectClip);
            }
        }
        painter.setTransform(to_qt(item.transform));
        painter.setOpacity(item.alpha);
        if (item.kind == Element::Kind::shape)
            paint_shape(painter, item.shape, to_qt(item.box), item.tint, strokes_);
        if (item.kind == Element::Kind::picture) paint_picture(painter, item);
        if (item.kind == Element::Kind::text) paint_text(painter, item);
        if (clipped) painter.restore();
    }
}

QImage Painter::prepare_picture(const paint::Item& item) {
    const paint::Transform& to = item.transform;
    // The lengths of the transformed axes, so that a turned picture gets its true size: 100 wide
    // with m11 at 1.2 and m12 at 1.6 makes 200 pixels. The sum has to match the one in
    // paint_picture, or a different size would be made ready than is asked for later.
    const QSize pixels(base::round_int(item.box.width * std::hypot(to.m11, to.m12)),
                       base::round_int(item.box.height * std::hypot(to.m21, to.m22)));
    return pictures_.get(item.picture, pixels, item.tint);
}

void Painter::paint_picture(QPainter& painter, const paint::Item& item) {
    const QRectF box = to_qt(item.box);
    const QTransform to_pixels = painter.deviceTransform();
    const QSize pixels(base::round_int(box.width() * std::hypot(to_pixels.m11(), to_pixels.m12())),
                       base::round_int(box.height() * std::hypot(to_pixels.m21(), to_pixels.m22())));
    const QImage image = pictures_.get(item.picture, pixels, item.tint);
    if (image.isNull()) return;

    // A turned or mirrored picture cannot be copied pixel for pixel, so it is resampled into its
    // box.
    if (to_pixels.isRotating() || to_pixels.m11() < 0 || to_pixels.m22() < 0) {
        painter.drawImage(box, image);
        return;
    }
    // Laid on whole device pixels, the picture is copied instead of resampled: sharp and quick.
    painter.setTransform(to_pixels.inverted() * to_qt(item.transform));
    // toPoint rounds the corner, so that (10.4, 20.6) becomes (10, 21).
    painter.drawImage(to_pixels.map(box.topLeft()).toPoint(), image);
}

void Painter::paint_text(QPainter& painter, const paint::Item& item) {
    const stage::TextStyle& style = item.style;
    const auto& text = static_cast<const ShapedText&>(*item.laid_out);
    // Comes before the return for left-out texts, so that they are listed all the same, and before
    // the move to the text's origin, which coverage adds itself. The colour is recorded unflipped,
    // with the item's opacity multiplied into its alpha.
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
    painter.translate(to_qt(text.origin(style, item.box)));

    // Stroked before the glyphs, which then cover its inner half: an outline 4 wide shows 2 around
    // each letter.
    if (style.outline) {
        const QPen pen = round_pen(colour(*style.outline), style.outline_width);
        // What decides the glyphs and where they lie from the origin, as the text layout keys them.
        QByteArray key;
        Strokes::add(key, item.text);
        for (const double part : paint::layout_key(style, item.box)) Strokes::add(key, part);
        Strokes::add(key, style.outline_width);
        // The colour as painted, so that a flipped outline has a key of its own.
        add_colour(key, pen.color());
        // A stroke reaches half its width beyond the path. The control points' rectangle is quick
        // to find and not smaller than the path's own bounds.
        const double half = style.outline_width / 2;
        const QRectF reach = text.outline().controlPointRect().adjusted(-half, -half, half, half);
        strokes_.draw(painter, reach, std::move(key),
                      [&](QPainter& inner) { inner.strokePath(text.outline(), pen); });
    }
    draw_glyphs(painter, text, style, colour(style.color));
}

}  // namespace desktop
