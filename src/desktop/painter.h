// Paints the display tree with Qt.
//
// A frame is first gathered into a list of what it draws, each item with the pixels that it may touch
// (paint/frame.h). The painter keeps the list of the frame it painted last, so that the next one
// repaints only where an item appeared, went or changed: a tap that presses a button repaints the button.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/pictures.h"
#include "desktop/text_layout.h"
#include "paint/frame.h"

class QPainter;

namespace desktop {

QColor to_qt(stage::Color color, const stage::Tint& tint = {});
QTransform to_qt(const paint::Transform& transform);

// One text as a photograph drew it, for judging how well it reads.
struct PaintedText {
    const stage::Element* element = nullptr;
    QTransform to_pixels;  // from the field's own units
    QColor color;          // tinted, its alpha taken down by the opacity of the element and its ancestors
    std::optional<QColor> outline;
};

class Painter {
public:
    Painter(TextLayout& text_layout, base::Bundle pictures);
    ~Painter();

    // The whole stage, into a painter whose coordinates are stage units. A field being edited is left
    // to its editor.
    void paint(QPainter& painter, stage::Stage& stage, const stage::Element* being_edited = nullptr);

    // Brings `frame`, the stage at `scale` pixels a unit, up to date with the tree and gives the pixels
    // that it repainted. Only what changed since the last call is repainted, so the frame must be the
    // one painted then, or `forget` must be called first.
    QRegion update(QImage& frame, double scale, stage::Stage& stage,
                   const stage::Element* being_edited = nullptr);
    // The next update repaints the whole frame.
    void forget();

    // How a photograph draws the texts: as they are, not at all, or each red, green and blue flipped to the
    // far end, which shows where something else covers them.
    enum class Texts { as_they_are, left_out, flipped };
    static QColor flipped(const QColor& color);

    // The whole stage, at `scale` pixels a unit.
    QImage photograph(stage::Stage& stage, double scale, Texts texts = Texts::as_they_are);
    // The texts that the last photograph drew, or would have drawn, in the order of painting.
    const std::vector<PaintedText>& photographed_texts() const { return photographed_texts_; }
    // How much the glyphs of `text` cover each pixel of `area`, from 0 to 255, in an 8-bit image.
    QImage coverage(const PaintedText& text, const QRect& area);

    Pictures& pictures() { return pictures_; }
    // Forgets the kept strokes. The pictures stay: the title shows them again at once.
    void let_go() { strokes_.clear(); }

private:
    paint::Frame gather(stage::Stage& stage, const paint::Transform& to_device,
                        const stage::Element* being_edited);
    void paint_items(QPainter& painter, const paint::Frame& frame, const QRegion* only);
    void paint_picture(QPainter& painter, const paint::Item& item);
    QImage prepare_picture(const paint::Item& item);  // rasterised at the size that the item is drawn
    void paint_text(QPainter& painter, const paint::Item& item);

    TextLayout& text_layout_;
    Pictures pictures_;
    Strokes strokes_;
    std::unique_ptr<paint::Frame> shown_;  // what the frame of the last update shows
    Texts texts_ = Texts::as_they_are;
    std::optional<std::vector<PaintedText>> recording_;
    std::vector<PaintedText> photographed_texts_;
};

}  // namespace desktop
