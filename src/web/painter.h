// Paints the display tree into the page's canvas.
//
// Each frame is gathered into the list of what it draws and compared with the frame painted before it, as
// the desktop's painter does (paint/frame.h); the canvas then repaints only the rectangles where an item
// appeared, went or changed, and keeps the rest of its pixels.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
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
    // The next update repaints the whole canvas, and the covered pictures are prepared again, since one
    // may have come.
    void forget();

    // The pictures that frames left out because something covers them: each is fetched from the frame that
    // first leaves it out, but rasterised only when asked, once the canvas stands still, so that it holds
    // up no frame and is ready when what covers it goes, as the title's picture beneath the opening. One
    // that is still coming then stays, and is rasterised when asked after it has come: its coming repaints
    // nothing, since nothing shows it, so the canvas can stand still meanwhile.
    bool has_covered_pictures() const { return !covered_.empty(); }
    void prepare_covered_pictures();

private:
    void paint(const paint::Frame& next, const std::vector<paint::Pixels>& region);
    // Paints the items of `next` from `top` on over what lies beneath them: the pixels kept, put back, or
    // what the canvas shows, kept first.
    void paint_over(const paint::Frame& next, std::size_t top, bool put_back);
    // The items from `first` on that touch the region.
    void paint_items(const paint::Frame& frame, std::size_t first, const std::vector<paint::Pixels>& region);

    TextLayout& text_layout_;
    std::unique_ptr<paint::Frame> shown_;
    // What the pixels that the page keeps aside show, a frame painted whole: the screen beneath a panel, for
    // when it goes.
    std::unique_ptr<paint::Frame> kept_;
    // Whether the canvas shows the frame as painting it whole would. A frame painted in part may differ
    // from that by a little at the edges of its texts, which an engine draws otherwise within a clip.
    bool exact_ = false;
    // Of each covered picture, its name, size and tint.
    std::set<std::string> fetched_;
    std::map<std::string, paint::Item> covered_;  // to rasterise
    std::set<std::string> prepared_;              // rasterised
};

}  // namespace web
