// The plain values that describe how an element looks. Lengths are stage units.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace stage {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Color {
    unsigned rgb = 0;  // 0xRRGGBB
    double alpha = 1;

    bool operator==(const Color&) const = default;
};

// Changes red, green and blue of an element and its children to value * multiplier + offset,
// with values and offsets from 0 to 255.
struct Tint {
    std::array<double, 3> multiplier{1, 1, 1};
    std::array<double, 3> offset{0, 0, 0};

    static Tint brightness(double factor);
    static Tint solid(Color color);
    static Tint towards(Color color, double amount);  // 0 changes nothing, 1 is solid

    bool operator==(const Tint&) const = default;
};

struct Shape {
    enum class Form { rectangle, ellipse, polygon };

    Form form = Form::rectangle;
    double radius = 0;
    std::vector<Point> points;  // of a polygon
    std::optional<Color> fill;
    std::optional<Color> fill_bottom;  // makes the fill a gradient from top to bottom
    std::optional<Color> stroke;
    double stroke_width = 1;
    double dash = 0;

    bool operator==(const Shape&) const = default;
};

struct TextStyle {
    enum class Font { round, hand };
    enum class Align { start, centre, end };

    Font font = Font::round;
    double size = 15;
    double line_height = 1.35;  // times the size
    bool bold = false;
    Color color;
    std::optional<Color> outline;
    double outline_width = 3;
    Align horizontal = Align::start;
    Align vertical = Align::start;
    bool wrap = true;
    double min_size = 0;  // when set, a text that does not fit its field shrinks as far as this

    bool operator==(const TextStyle&) const = default;
};

// Whether a field is typed into on one line, so that Enter ends the typing: one that does not wrap, or that
// has room for fewer than three lines. In a field of several lines, such as a letter, Enter starts a line.
bool typed_on_one_line(const TextStyle& style, const Rect& box);

}  // namespace stage
