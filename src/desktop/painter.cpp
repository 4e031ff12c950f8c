#include "desktop/painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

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

void paint_shape(QPainter& painter, const Element& element, const Tint& tint) {
    const Shape& shape = element.shape();
    const QRectF box = to_qt(element.box());
    painter.setBrush(brush_for(shape, box, tint));
    painter.setPen(pen_for(shape, tint));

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

// Where the block of lines starts, in the field's own units.
QPointF block_corner(const ShapedText& text, const stage::TextStyle& style, const stage::Rect& field) {
    return {field.x, field.y + (field.height - text.block_height) * base::code(style.vertical) / 2};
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
};

Painter::Painter(TextLayout& text_layout, base::Bundle pictures)
    : text_layout_(text_layout), pictures_(pictures) {}

void Painter::paint(QPainter& painter, stage::Stage& stage, const Element* being_edited) {
    being_edited_ = being_edited;
    const QRectF whole(0, 0, stage::stage_width, stage::stage_height);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(whole, Qt::IntersectClip);
    painter.fillRect(whole, to_qt(stage.color("night")));
    paint_element(painter, stage.root(), {painter.transform()});
    painter.restore();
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
    const ShapedText& shaped = text_layout_.shape(element.text(), element.text_style(), element.box());
    painter.translate(block_corner(shaped, element.text_style(), element.box()));
    draw_glyphs(painter, shaped, element.text_style(), Qt::white);
    return image;
}

void Painter::paint_element(QPainter& painter, const Element& element, const Look& outer) {
    if (!element.showing() || element.alpha() == 0) return;
    Look look{outer.transform, outer.alpha * element.alpha(), nested(outer.tint, element.tint())};
    look.transform.translate(element.x(), element.y());
    look.transform.rotate(element.rotation());
    look.transform.scale(element.scale().x, element.scale().y);

    if (element.kind() == Element::Kind::group) {
        if (element.clips()) {
            painter.save();
            painter.setTransform(look.transform);
            painter.setClipRect(to_qt(element.box()), Qt::IntersectClip);
        }
        for (const auto& child : element.children()) paint_element(painter, *child, look);
        if (element.clips()) painter.restore();
        return;
    }

    painter.setTransform(look.transform);
    painter.setOpacity(look.alpha);
    if (element.kind() == Element::Kind::shape) paint_shape(painter, element, look.tint);
    if (element.kind() == Element::Kind::picture) paint_picture(painter, element, look);
    if (element.kind() == Element::Kind::text) paint_text(painter, element, look.tint);
}

void Painter::paint_picture(QPainter& painter, const Element& element, const Look& look) {
    const QRectF box = to_qt(element.box());
    const QTransform to_pixels = painter.deviceTransform();
    const QSize pixels(base::round_int(box.width() * std::hypot(to_pixels.m11(), to_pixels.m12())),
                       base::round_int(box.height() * std::hypot(to_pixels.m21(), to_pixels.m22())));
    const QImage image = pictures_.get(element.picture(), pixels, look.tint);
    if (image.isNull()) return;

    if (to_pixels.isRotating() || to_pixels.m11() < 0 || to_pixels.m22() < 0) {
        painter.drawImage(box, image);
        return;
    }
    // Laid on whole device pixels, the picture is copied instead of resampled: sharp and quick.
    painter.setTransform(to_pixels.inverted() * look.transform);
    painter.drawImage(to_pixels.map(box.topLeft()).toPoint(), image);
}

void Painter::paint_text(QPainter& painter, const Element& element, const Tint& tint) {
    if (element.text().empty() || &element == being_edited_) return;
    const stage::TextStyle& style = element.text_style();
    const ShapedText& text = text_layout_.shape(element.text(), style, element.box());
    if (recording_) {
        QColor color = to_qt(style.color, tint);
        color.setAlphaF(static_cast<float>(color.alphaF() * painter.opacity()));
        recording_->push_back({&element, painter.deviceTransform(), color,
                               style.outline ? std::optional(to_qt(*style.outline, tint)) : std::nullopt});
    }
    if (texts_ == Texts::left_out) return;
    const auto colour = [&](stage::Color color) {
        const QColor painted = to_qt(color, tint);
        return texts_ == Texts::flipped ? flipped(painted) : painted;
    };
    painter.translate(block_corner(text, style, element.box()));
    if (style.outline)
        painter.strokePath(text.outline(), round_pen(colour(*style.outline), style.outline_width));
    draw_glyphs(painter, text, style, colour(style.color));
}

}  // namespace desktop
