#include "desktop/pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number.h"

namespace desktop {
namespace {

// The budget grows with the window: this many of the largest picture seen, and never less than the floor.
constexpr qsizetype least_budget_bytes = 8 << 20;
constexpr qsizetype large_pictures_kept = 5;
constexpr qsizetype stroke_budget_bytes = 16 << 20;

QImage tinted(QImage image, const stage::Tint& tint) {
    std::array<int, 3> multiplier{};
    std::array<int, 3> offset{};
    for (int channel = 0; channel < 3; ++channel) {
        multiplier[channel] = base::round_int(tint.multiplier[channel] * 256);
        offset[channel] = base::round_int(tint.offset[channel] * 256 / 255);
    }
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, image.sizeInBytes() / sizeof(QRgb))) {
        // The channels are premultiplied, so the offset counts only as far as the pixel is opaque.
        const int alpha = qAlpha(pixel);
        const auto change = [&](int value, int channel) {
            return std::clamp((value * multiplier[channel] + alpha * offset[channel]) >> 8, 0, alpha);
        };
        pixel = qRgba(change(qRed(pixel), 0), change(qGreen(pixel), 1), change(qBlue(pixel), 2), alpha);
    }
    return image;
}

// An image keeps the engine that painted it for as long as it lives, with buffers as large as the
// largest path that it filled. So what is kept is painted through a first image over pixels of its own,
// which takes the engine with it, and then handed on in a second image over the same pixels.
QImage painted_alone(QSize size, const std::function<void(QPainter&)>& paint) {
    constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (size.isEmpty()) return {};
    const qsizetype line = qsizetype{4} * size.width();
    auto* const pixels = static_cast<uchar*>(std::malloc(static_cast<std::size_t>(line * size.height())));
    if (!pixels) return {};
    {
        QImage image(pixels, size.width(), size.height(), line, format);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(painter);
    }
    const auto release = [](void* kept) { std::free(kept); };
    return {pixels, size.width(), size.height(), line, format, release, pixels};
}

}  // namespace

QImage rasterise(const QByteArray& svg, QSize pixels) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    return painted_alone(pixels, [&](QPainter& painter) { renderer.render(&painter); });
}

Pictures::Pictures(base::Bundle bundle) : bundle_(bundle), rasters_(least_budget_bytes) {}

QImage Pictures::get(const std::string& name, QSize pixels, const stage::Tint& tint) {
    const QString key = QString::asprintf("%s %d %d", name.c_str(), pixels.width(), pixels.height());
    Raster* raster = rasters_.object(key);
    if (!raster) {
        const auto stream = base::find_file(bundle_, name + ".svg");
        const auto svg = stream ? base::inflate(*stream) : std::nullopt;
        if (!svg || pixels.isEmpty()) return {};
        raster = new Raster{rasterise(QByteArray::fromStdString(*svg), pixels)};
        const qsizetype bytes = raster->plain.sizeInBytes();
        rasters_.setMaxCost(std::max(rasters_.maxCost(), bytes * large_pictures_kept));
        rasters_.insert(key, raster, bytes);
    }
    if (tint == stage::Tint()) return raster->plain;
    if (tint != raster->tint) {
        raster->tint = tint;
        raster->tinted = tinted(raster->plain, tint);
    }
    return raster->tinted;
}

Strokes::Strokes() : rasters_(stroke_budget_bytes) {}

void Strokes::add(QByteArray& key, double value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Strokes::add(QByteArray& key, const std::string& text) {
    add(key, static_cast<double>(text.size()));
    key.append(text.data(), static_cast<qsizetype>(text.size()));
}

void Strokes::draw(QPainter& painter, const QRectF& reach, QByteArray key,
                   const std::function<void(QPainter&)>& trace) {
    const QTransform to_pixels = painter.deviceTransform();
    if (to_pixels.isRotating() || to_pixels.m11() <= 0 || to_pixels.m22() <= 0) {
        trace(painter);
        return;
    }
    // Moved by whole pixels, antialiased edges come out the same.
    const QRectF on_device = to_pixels.mapRect(reach);
    const QPoint corner(static_cast<int>(std::floor(on_device.left())) - 1,
                        static_cast<int>(std::floor(on_device.top())) - 1);
    const QTransform placed = to_pixels * QTransform::fromTranslate(-corner.x(), -corner.y());
    for (const double part : {placed.m11(), placed.m22(), placed.dx(), placed.dy()}) add(key, part);

    QImage* raster = rasters_.object(key);
    QImage drawn;
    if (!raster) {
        const QSize size(static_cast<int>(std::ceil(on_device.right())) + 1 - corner.x(),
                         static_cast<int>(std::ceil(on_device.bottom())) + 1 - corner.y());
        drawn = painted_alone(size, [&](QPainter& inner) {
            inner.setRenderHints(painter.renderHints());
            inner.setTransform(placed);
            trace(inner);
        });
        if (drawn.sizeInBytes() < rasters_.maxCost()) {
            raster = new QImage(drawn);
            rasters_.insert(key, raster, drawn.sizeInBytes());
        } else {
            raster = &drawn;
        }
    }
    const QTransform world = painter.transform();
    painter.setTransform(to_pixels.inverted() * world);
    painter.drawImage(corner, *raster);
    painter.setTransform(world);
}

}  // namespace desktop
