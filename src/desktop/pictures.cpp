#include "desktop/pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "base/number.h"

namespace desktop {
namespace {

// The budget grows with the window: this many of the largest picture seen, and never less than the floor.
constexpr qsizetype least_budget_bytes = 8 << 20;
constexpr qsizetype large_pictures_kept = 5;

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

}  // namespace

QImage rasterise(const QByteArray& svg, QSize pixels) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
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

}  // namespace desktop
