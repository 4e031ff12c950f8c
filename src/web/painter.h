// Paints the display tree into the page's canvas.
//
// A frame is first gathered into a list of what it draws, each item with the device pixels that it may
// touch. The painter keeps the list of the frame it painted last, so that the next one repaints only
// where an item appeared, went or changed, and the canvas keeps the rest of its pixels.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "web/text_layout.h"

namespace web {

// x' = a·x + c·y + e, y' = b·x + d·y + f, as the canvas takes it.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Affine then(const Affine& inner) const;  // applies `inner` first
    stage::Point map(stage::Point point) const;
    bool operator==(const Affine&) const = default;
};

// A rectangle of device pixels.
struct Pixels {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool intersects(const Pixels& other) const;
    Pixels operator&(const Pixels& other) const;
    Pixels operator|(const Pixels& other) const;
    bool operator==(const Pixels&) const = default;
};

class Painter {
public:
    explicit Painter(TextLayout& text_layout);
    ~Painter();

    // Brings the canvas, of `width` × `height` pixels at `scale` pixels a unit, up to date with the tree.
    // A field being edited is left to its editor. Gives the rectangles that were repainted.
    std::vector<Pixels> update(int width, int height, double scale, stage::Stage& stage,
                               const stage::Element* being_edited = nullptr);
    // The next update repaints the whole canvas.
    void forget();

private:
    struct Look;
    struct Item;
    struct Drawn;

    void gather(Drawn& drawn, const stage::Element& element, const Look& outer);
    static std::vector<Pixels> changes(const Drawn& before, const Drawn& after);
    void paint(const Drawn& drawn, const std::vector<Pixels>& region);

    TextLayout& text_layout_;
    const stage::Element* being_edited_ = nullptr;
    std::unique_ptr<Drawn> shown_;
};

}  // namespace web
