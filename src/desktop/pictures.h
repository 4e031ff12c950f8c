// Rasterises a picture when it is first shown and keeps it per size, within a memory budget.
#pragma once

#include <QCache>
#include <QImage>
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

}  // namespace desktop
