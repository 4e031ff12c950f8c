// The numbers of a frame's geometry: how an element's units map onto the device, and rectangles of
// device pixels. Every front end gathers and compares frames through these, so they agree to the bit
// with the matrices that the desktop's painter is handed.
#pragma once

#include <vector>

#include "stage/style.h"

namespace paint {

using stage::Point;
using stage::Rect;

// x' = m11·x + m21·y + dx and y' = m12·x + m22·y + dy. Each step applies to the units that come in,
// before the map so far: translate, then rotate, then scale is how an element sits in its parent.
struct Transform {
    double m11 = 1;
    double m12 = 0;
    double m21 = 0;
    double m22 = 1;
    double dx = 0;
    double dy = 0;

    static Transform scaling(double factor) { return {factor, 0, 0, factor, 0, 0}; }

    void translate(double x, double y);
    void rotate(double degrees);  // clockwise on the screen, whose y goes down
    void scale(double sx, double sy);

    bool rotates() const { return m12 != 0 || m21 != 0; }
    Point map(Point point) const;
    Rect map(const Rect& rect) const;  // the upright rectangle around the mapped one

    bool operator==(const Transform&) const = default;
};

// Device pixels from `left` and `top` up to, and not including, `right` and `bottom`.
struct Pixels {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    long area() const { return empty() ? 0 : static_cast<long>(width()) * height(); }

    Pixels grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Pixels operator&(const Pixels& other) const;  // nothing when they do not meet
    Pixels operator|(const Pixels& other) const;  // around both, or the one that is not empty
    bool contains(const Pixels& other) const;     // never an empty one
    bool operator==(const Pixels&) const = default;
};

// The pixels that an area touches at all.
Pixels pixels_touched(const Rect& area);

// Where the two overlap, or an empty rectangle at 0, 0.
Rect intersected(const Rect& a, const Rect& b);

// The rectangle with its corners moved by the four amounts, as a left, top, right and bottom.
Rect adjusted(const Rect& rect, double left, double top, double right, double bottom);

// The upright rectangle around the points; an empty one at 0, 0 when there are none.
Rect around(const std::vector<Point>& points);

}  // namespace paint
