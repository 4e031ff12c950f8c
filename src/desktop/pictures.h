// Rasterises a picture when it is first shown and keeps it per size, within a memory budget. Strokes
// that are slow to trace are kept the same way.
#pragma once

#include <QCache>
#include <QImage>
#include <functional>
#include <string>

#include "base/bundle.h"
#include "stage/style.h"

namespace desktop {

// A null image when the bytes are no SVG.
QImage rasterise(const QByteArray& svg, QSize pixels);

class Pictures {
public:
    explicit Pictures(base::Bundle bundle);

    // A null image for a picture that the bundle lacks.
    QImage get(const std::string& name, QSize pixels, const stage::Tint& tint = {});

private:
    struct Raster {
        QImage plain;
        stage::Tint tint;  // the last one asked for
        QImage tinted;
    };

    base::Bundle bundle_;
    QCache<QString, Raster> rasters_;
};

// Dashed borders and the outlines of text cost a tenth of a millisecond and more to trace, each time,
// and a copy of their pixels much less. So each is kept as it was drawn, per size and place within a
// pixel, and copied while neither changes.
class Strokes {
public:
    Strokes();

    // Draws what `trace` draws through the painter's transform, all of it within `reach`. The key tells
    // apart what `trace` may draw, in the painter's coordinates; the place on the device is added to it.
    void draw(QPainter& painter, const QRectF& reach, QByteArray key,
              const std::function<void(QPainter&)>& trace);

    // The parts of a key.
    static void add(QByteArray& key, double value);
    static void add(QByteArray& key, const std::string& text);

    void clear() { rasters_.clear(); }

private:
    QCache<QByteArray, QImage> rasters_;
};

}  // namespace desktop
