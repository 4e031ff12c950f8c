// A frame of the stage as a list of what it draws, each item with the device pixels that it may touch,
// and what must be repainted to turn the frame shown into the next: only where an item came, went or
// changed. A front end gathers the list and paints its items; this part knows nothing of how.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "paint/geometry.h"
#include "stage/stage.h"

namespace paint {

// What a front end's text layout made of a text, kept with the item that paints it.
struct LaidOutText {
    virtual ~LaidOutText() = default;
};

// A text laid out in its field, and the area beyond which its glyphs, outline and strikes never reach,
// in the field's units.
struct LaidOut {
    std::shared_ptr<const LaidOutText> text;
    Rect reach;
};

class TextLayouter {
public:
    virtual ~TextLayouter() = default;
    virtual LaidOut lay_out(const std::string& text, const stage::TextStyle& style, const Rect& field) = 0;
};

// A group that clips its children to its box.
struct Clip {
    Transform transform;
    Rect box;
    int outer = -1;  // the clip around it, in Frame::clips
    Rect area;       // on the device, within the outer clips too
};

// One shape, picture or text as it is drawn, with all that decides its pixels.
struct Item {
    const stage::Element* element = nullptr;  // which one: compared, never followed
    stage::Element::Kind kind = stage::Element::Kind::shape;
    Transform transform;  // from its own units to the device
    double alpha = 1;
    stage::Tint tint;
    int clip = -1;  // the innermost clip around it, in Frame::clips
    Rect clip_area;
    Rect box;
    stage::Shape shape;
    std::string picture;
    std::string text;
    stage::TextStyle style;
    std::shared_ptr<const LaidOutText> laid_out;
    Pixels touches;  // the device pixels that it may change

    // The device pixels of `frame` that it paints over whole with an opaque colour, so that nothing drawn
    // before shows there: the inside of an opaque fill, short of its curves and its antialiased edges.
    // Empty for whatever may let what lies beneath show through.
    Pixels hides(const Pixels& frame) const;

    // The device pixels within a plain or rounded rectangle's outline that its stroke never reaches: short
    // of the stroke's inner edge and its corners, less two pixels all round for the antialiasing. Empty for
    // any other item, and for one that is turned or mirrored.
    Pixels inside_stroke() const;

    // Whether the two draw the same pixels, wherever they are in the list.
    bool looks_like(const Item& other) const;
};

struct Frame {
    stage::Color background;
    int width = 0;  // in device pixels, for an update
    int height = 0;
    double scale = 0;
    std::vector<Clip> clips;
    std::vector<Item> items;  // from the back to the front
};

// Where a shape's paint may reach in its own units, its stroke included.
Rect shape_reach(const stage::Shape& shape, const Rect& box);

// The stage as `to_device` maps it. A text field being edited is left to its editor.
Frame gather(stage::Stage& stage, const Transform& to_device, TextLayouter& texts,
             const stage::Element* being_edited = nullptr);

// Which items of the frame a later one paints over whole, so that none of their pixels within the
// frame's size would show.
std::vector<bool> hidden_items(const Frame& frame);

// Where each item's pixels may show within the frame's size: none for one that a later one paints over
// whole, the rectangles around a later opaque fill that covers much of a large one, and else all that it
// may touch within the frame. Painting each item only within its rectangles paints the same pixels.
std::vector<std::vector<Pixels>> uncovered(const Frame& frame);

// Where the items of `next` that `base` has none of begin, as the last of them go: `next` is the items
// before that index with these drawn over them. The size of `next` when its front item is in `base` too.
std::size_t new_on_top(const Frame& base, const Frame& next);

// The frame without its items from `count` on.
Frame below(const Frame& frame, std::size_t count);

// The pixels to repaint so that a frame showing `shown` shows `next`: all of them when nothing was
// shown or the two differ in size, scale or background, and none when nothing changed.
std::vector<Pixels> repaint(const Frame* shown, const Frame& next);

}  // namespace paint
