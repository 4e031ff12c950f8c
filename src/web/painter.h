// Paints the display tree into the page's canvas.
//
// Each frame is gathered into the list of what it draws and compared with the frame painted before it, as
// the desktop's painter does (paint/frame.h); the canvas then repaints only the rectangles where an item
// appeared, went or changed, and keeps the rest of its pixels.
#pragma once

#include <memory>
#include <vector>

#include "paint/frame.h"
#include "web/text_layout.h"

namespace web {

class Painter {
public:
    explicit Painter(TextLayout& text_layout) : text_layout_(text_layout) {}

    // Brings the canvas, of `width` × `height` pixels at `scale` pixels a unit, up to date with the tree.
    // A field being edited is left to its editor. Gives the rectangles that were repainted.
    std::vector<paint::Pixels> update(int width, int height, double scale, stage::Stage& stage,
                                      const stage::Element* being_edited = nullptr);
    // The next update repaints the whole canvas.
    void forget() { shown_.reset(); }

private:
    void paint(const paint::Frame& frame, const std::vector<paint::Pixels>& region);

    TextLayout& text_layout_;
    std::unique_ptr<paint::Frame> shown_;
};

}  // namespace web
