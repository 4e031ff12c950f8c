/*
 * Photographs the stage three times, without texts, as it is and with the texts' colours flipped,
 * and compares the pictures pixel by pixel. A glyph's pixel counts only if both photographs with
 * text show what the text's colour over its ground would give there. From the pixels that count,
 * each text gets one contrast ratio; a text with too few of them gets no entry in the result.
 */
#include "tools/playtest/contrast.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

// The relative luminance of a colour on the screen.
double luminance(QRgb colour) {
    // Undoes the sRGB curve, because the weights below hold only for linear light.
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, and two equal
// colours give 1.
double contrast(QRgb one, QRgb other) {
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// `colour` laid over `under` at `amount` of its alpha.
QRgb over(const QColor& colour, QRgb under, double amount = 1) {
    // The result is opaque. Black at full alpha over white with an amount of 0.5 gives 127.5 in
    // each channel, rounded to 128.
    const double alpha = colour.alphaF() * amount;
    const auto mix = [&](int top, int bottom) {
        return static_cast<int>(std::lround(top * alpha + bottom * (1 - alpha)));
    };
    return qRgb(mix(colour.red(), qRed(under)), mix(colour.green(), qGreen(under)),
                mix(colour.blue(), qBlue(under)));
}

bool alike(QRgb one, QRgb other) {
    // Leaves room for small differences in blending and rounding between the painted pixels and
    // those computed here.
    constexpr int tolerance = 20;
    return std::abs(qRed(one) - qRed(other)) <= tolerance &&
           std::abs(qGreen(one) - qGreen(other)) <= tolerance &&
           std::abs(qBlue(one) - qBlue(other)) <= tolerance;
}

// Pixels that the glyphs cover at least this much (of 255) are their body, not their soft edge.
constexpr int body = 160;
// Fewer pixels of a text than this in sight, and it is taken as covered.
constexpr std::size_t least_seen = 12;

}  // namespace

std::vector<TextContrast> measure_contrast(desktop::Painter& painter, stage::Stage& stage, double scale) {
    using Texts = desktop::Painter::Texts;
    // The stage must stay the same through all three photographs, since they are compared at equal
    // coordinates.
    const QImage bare = painter.photograph(stage, scale, Texts::left_out);
    const std::vector<desktop::PaintedText> texts = painter.photographed_texts();
    const QImage full = painter.photograph(stage, scale, Texts::as_they_are);
    const QImage flipped = painter.photograph(stage, scale, Texts::flipped);

    std::vector<TextContrast> measured;
    for (const desktop::PaintedText& text : texts) {
        const stage::Rect& field = text.element->box();
        // Rounded outwards with a margin of two pixels, then cut to the photograph so that the
        // scan lines below stay within its bounds.
        const QRect area = text.to_pixels.mapRect(QRectF(field.x, field.y, field.width, field.height))
                               .toAlignedRect()
                               .adjusted(-2, -2, 2, 2)
                               .intersected(full.rect());
        if (area.isEmpty()) continue;
        const QImage cover = painter.coverage(text, area);
        const QColor flipped_colour = desktop::Painter::flipped(text.color);

        std::size_t body_pixels = 0;
        std::vector<double> seen;
        for (int y = 0; y < area.height(); ++y) {
            // The coverage image starts at the area's corner, while the photographs start at the
            // stage's, so only they need the area's offset.
            const uchar* amounts = cover.constScanLine(y);
            const auto* behind = reinterpret_cast<const QRgb*>(bare.constScanLine(area.y() + y)) + area.x();
            const auto* shown = reinterpret_cast<const QRgb*>(full.constScanLine(area.y() + y)) + area.x();
            const auto* marked =
                reinterpret_cast<const QRgb*>(flipped.constScanLine(area.y() + y)) + area.x();
            for (int x = 0; x < area.width(); ++x) {
                if (amounts[x] < body) continue;
                ++body_pixels;
                // An outlined text is read against its outline, which is itself blended with what
                // lies behind it.
                const QRgb ground = text.outline ? over(*text.outline, behind[x]) : behind[x];
                const QRgb flipped_ground =
                    text.outline ? over(desktop::Painter::flipped(*text.outline), behind[x]) : behind[x];
                // Where the photographs show something else than the text in either colour over its ground,
                // something lies over the text there, or it is clipped.
                const double amount = amounts[x] / 255.0;
                // One colour would not be enough: a black panel over black text matches the first
                // photograph, but not the flipped one.
                if (!alike(shown[x], over(text.color, ground, amount)) ||
                    !alike(marked[x], over(flipped_colour, flipped_ground, amount)))
                    continue;
                // Measured at full coverage, so soft edges do not lower the ratio; the colour's
                // own alpha still does.
                seen.push_back(contrast(over(text.color, ground), ground));
            }
        }
        // With 40 body pixels at least 12 must be seen, with 400 at least 100. This also keeps an
        // empty list from the selection below.
        if (seen.size() < std::max(least_seen, body_pixels / 4)) continue;
        // With 200 pixels this is the ratio at index 20 in rising order, which a partial sort is
        // enough to find.
        const auto tenth = seen.begin() + static_cast<std::ptrdiff_t>(seen.size() / 10);
        std::nth_element(seen.begin(), tenth, seen.end());
        measured.push_back({text.element, *tenth, text.color.alpha() < 255});
    }
    return measured;
}

}  // namespace playtest
