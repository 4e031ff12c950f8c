// The display tree as a whole: it loads the layout, finds what a pointer hits, delivers events to
// listeners and advances playing clips. It paints nothing; a front end does that from the tree.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/bundle.h"
#include "stage/element.h"

namespace stage {

constexpr double stage_width = 410;
constexpr double stage_height = 730;
constexpr int frames_per_second = 24;

struct TextExtent {
    int lines = 1;
    double width = 0;
    double height = 0;

    bool fits(const Rect& field) const { return width <= field.width + 0.5 && height <= field.height + 0.5; }
};

// Lays text out. The front end that measures also paints, so what is paged is what is seen.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual TextExtent measure(const std::string& text, const TextStyle& style, const Rect& field) = 0;
};

class Library;

// One input as the front end hands it over: the pointer's press, move or release at a point, a key, or
// the text of the field that has the keyboard.
struct Input {
    enum class Kind { press, move, release, key, type };

    Kind kind = Kind::press;
    Point at;
    Key key = Key::none;
    std::string text;

    bool operator==(const Input&) const = default;
};

class Stage {
public:
    // Builds the tree that stage.xml describes.
    Stage(base::Bundle layouts, TextMeasurer& measurer);
    ~Stage();

    Element& root() { return *root_; }
    // What lays the stage's text out, for a painter to share, so that text is shaped once.
    TextMeasurer& measurer() { return measurer_; }
    Element& operator[](std::string_view path) { return root()[path]; }

    // A colour of the layout's palette.
    Color color(std::string_view name) const;

    // The editable field that has the keyboard, if any.
    Element* focus() const { return focus_; }
    void drop_focus();
    void type(std::string_view text);  // replaces its text, as far as it takes it

    // Input, from the front end. A release goes to whatever is under the pointer by then.
    void press(Point position);
    void move(Point position);
    void release(Point position);
    void key_down(Key key);
    // Any of the above.
    void take(const Input& input);
    // Told of each input before the stage takes it.
    std::function<void(const Input&)> on_input;
    // Whether the pointer went down in something and has not been released.
    bool pressing() const { return !pressed_.empty(); }
    Element* hit_test(Point position);

    // Moves every playing clip on by one frame. Scenery rests while it is out of sight.
    void advance_frame();
    bool animating() const;
    bool animating_beyond_scenery() const;

    // Called when something visible changed, or a clip began to play.
    std::function<void()> on_change;

    // Destroys what was removed. The front end calls it between handlers.
    void collect_garbage();

private:
    friend class Builder;
    friend class Element;

    void changed() const;
    void note(const Input& input) const;
    void leave_what_is_not_under(Point position);
    void forget(const Element& element);
    std::vector<Element*> elements_under(Point position);
    static Element* hit_within(Element& element, Point in_parent);

    TextMeasurer& measurer_;
    std::unique_ptr<Library> library_;
    std::vector<Element*> playing_;
    std::vector<Element*> pressed_;  // what the pointer went down in and is still inside of
    Element* focus_ = nullptr;
    std::vector<std::unique_ptr<Element>> removed_;
    std::unique_ptr<Element> root_;
};

}  // namespace stage
