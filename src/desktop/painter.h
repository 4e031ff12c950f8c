// Paints the display tree.
#pragma once

#include <QColor>
#include <QImage>

#include "desktop/pictures.h"
#include "desktop/text_layout.h"

class QPainter;

namespace desktop {

QColor to_qt(stage::Color color, const stage::Tint& tint = {});

class Painter {
public:
    Painter(TextLayout& text_layout, base::Bundle pictures);

    // Into a painter whose coordinates are stage units. A field being edited is left to its editor.
    void paint(QPainter& painter, stage::Stage& stage, const stage::Element* being_edited = nullptr);

    // The whole stage, at `scale` pixels a unit.
    QImage photograph(stage::Stage& stage, double scale);

    Pictures& pictures() { return pictures_; }

private:
    struct Look;

    void paint_element(QPainter& painter, const stage::Element& element, const Look& outer);
    void paint_picture(QPainter& painter, const stage::Element& element, const Look& look);
    void paint_text(QPainter& painter, const stage::Element& element, const stage::Tint& tint);

    TextLayout& text_layout_;
    Pictures pictures_;
    const stage::Element* being_edited_ = nullptr;
};

}  // namespace desktop
