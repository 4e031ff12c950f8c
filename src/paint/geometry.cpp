/*
 * Builds up a transform step by step, carries points and rectangles through it to the device, and
 * turns the results into whole-pixel rectangles that can be intersected, joined and compared. The
 * steps multiply into the existing matrix, so the order of calls changes the result. Nothing is
 * shared between calls: the three building steps change their own object, and the rest return new
 * values.
 */
#include "paint/geometry.h"

#include <algorithm>
#include <cmath>

namespace paint {

// The offset passes through the current matrix: after a scaling by 2, translate(3, 0) adds 6 to
// dx.
void Transform::translate(double x, double y) {
    dx += x * m11 + y * m21;
    dy += y * m22 + x * m12;
}

void Transform::rotate(double degrees) {
    if (degrees == 0) return;
    // The quarter turns are exact, as sin and cos of their radians are not.
    double sin = 0;
    double cos = 0;
    if (degrees == 90 || degrees == -270) {
        sin = 1;
    } else if (degrees == 270 || degrees == -90) {
        sin = -1;
    } else if (degrees == 180) {
        cos = -1;
    } else {
        const double radians = 0.017453292519943295769 * degrees;
        sin = std::sin(radians);
        cos = std::cos(radians);
    }
    // Each new term mixes two old ones, so all four read from a copy. dx and dy stay, which makes
    // the turn pivot on the current origin.
    const Transform before = *this;
    m11 = cos * before.m11 + sin * before.m21;
    m12 = cos * before.m12 + sin * before.m22;
    m21 = -sin * before.m11 + cos * before.m21;
    m22 = -sin * before.m12 + cos * before.m22;
}

void Transform::scale(double sx, double sy) {
    m11 *= sx;
    m12 *= sx;
    m21 *= sy;
    m22 *= sy;
}

Point Transform::map(Point point) const {
    return {m11 * point.x + m21 * point.y + dx, m12 * point.x + m22 * point.y + dy};
}

Rect Transform::map(const Rect& rect) const {
    if (!rotates()) {
        Rect mapped{m11 * rect.x + dx, m22 * rect.y + dy, m11 * rect.width, m22 * rect.height};
        // A mirrored axis gives a negative size. With m11 = -1 and dx = 10, x 2 and width 3 map to
        // x 8 and width -3, which becomes x 5 and width 3.
        if (mapped.width < 0) {
            mapped.width = -mapped.width;
            mapped.x -= mapped.width;
        }
        if (mapped.height < 0) {
            mapped.height = -mapped.height;
            mapped.y -= mapped.height;
        }
        return mapped;
    }
    const Point first = map(Point{rect.x, rect.y});
    double left = first.x;
    double right = first.x;
    double top = first.y;
    double bottom = first.y;
    for (const Point corner :
         {Point{rect.x + rect.width, rect.y}, Point{rect.x + rect.width, rect.y + rect.height},
          Point{rect.x, rect.y + rect.height}}) {
        const Point mapped = map(corner);
        left = std::min(left, mapped.x);
        right = std::max(right, mapped.x);
        top = std::min(top, mapped.y);
        bottom = std::max(bottom, mapped.y);
    }
    return {left, top, right - left, bottom - top};
}

Pixels Pixels::operator&(const Pixels& other) const {
    const Pixels both{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                      std::min(bottom, other.bottom)};
    // Disjoint inputs leave crossed edges; returning zeros instead makes all empty results compare
    // equal.
    return both.empty() ? Pixels{} : both;
}

Pixels Pixels::operator|(const Pixels& other) const {
    // An empty operand is skipped, or its zeros would stretch the result to the device's corner.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

bool Pixels::contains(const Pixels& other) const {
    return !empty() && !other.empty() && other.left >= left && other.top >= top && other.right <= right &&
           other.bottom <= bottom;
}

// Rounds outwards: x 1.2 with width 2.5 ends at 3.7 and gives 1 to 4. Edges must fit an int, since
// converting a larger double is undefined.
Pixels pixels_touched(const Rect& area) {
    return {static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
            static_cast<int>(std::ceil(area.x + area.width)),
            static_cast<int>(std::ceil(area.y + area.height))};
}

Rect intersected(const Rect& a, const Rect& b) {
    const double a_right = a.x + a.width;
    const double a_bottom = a.y + a.height;
    const double b_right = b.x + b.width;
    const double b_bottom = b.y + b.height;
    // Rectangles that only share an edge do not overlap. Zero widths need their own test, as one
    // lying inside the other rectangle passes the comparisons.
    if (a.x == a_right || b.x == b_right || a.x >= b_right || b.x >= a_right) return {};
    if (a.y == a_bottom || b.y == b_bottom || a.y >= b_bottom || b.y >= a_bottom) return {};
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    return {x, y, std::min(a_right, b_right) - x, std::min(a_bottom, b_bottom) - y};
}

Rect adjusted(const Rect& rect, double left, double top, double right, double bottom) {
    // Moving the left edge also changes the width: x 10, width 20 with left -2 and right 2 gives x
    // 8, width 24.
    return {rect.x + left, rect.y + top, rect.width + right - left, rect.height + bottom - top};
}

Rect around(const std::vector<Point>& points) {
    if (points.empty()) return {};
    double left = points.front().x;
    double right = left;
    double top = points.front().y;
    double bottom = top;
    for (const Point point : points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace paint
