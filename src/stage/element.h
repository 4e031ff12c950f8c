// One node of the display tree: a group, a shape, a picture or a text field.
//
// A group may have frames, numbered from 1 and optionally labelled, and then shows only the
// children of its current frame beside those that belong to every frame. A name, frame or label
// that the layout lacks throws a LayoutError that says which.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/style.h"

namespace stage {

class Element;
class Stage;

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `press`, `release` and `key` bubble from the element hit up to the stage. `leave` tells an element
// that a pressed pointer has moved off it, and `frame` that a playing clip has reached a new frame.
enum class On { press, release, leave, key, frame };
enum class Key { none, back, enter, other };

struct Event {
    Element& current;  // the element that the listener is bound to
    Element& target;   // the innermost named element that was hit
    Point position;    // on the stage; see Element::to_local
    Key key = Key::none;
};

using ListenerKey = std::uintptr_t;
using Listener = std::function<void(const Event&)>;

class Element {
public:
    enum class Kind { group, area, shape, picture, text };

    Element(Stage& stage, Kind kind, std::string name);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    ~Element();

    // The tree. A path is names joined by dots; groups without a name are looked through.
    Element& operator[](std::string_view path);
    Element& numbered(std::string_view prefix, int number);  // ("li_", 3) is "li_3"
    Element* find(std::string_view path);                    // for what is created at run time
    const std::string& name() const { return name_; }
    int name_number() const;  // the digits that end the name: 3 for "btn_3"
    std::string path() const;
    Kind kind() const { return kind_; }
    Element* parent() const;  // the nearest ancestor with a name, or the stage's root
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }

    // Creates a symbol of the layout as the topmost child. It keeps the place that the symbol gives.
    Element& add(std::string_view symbol, std::string name);
    // The element stays valid until the handler that removes it has returned.
    void remove();
    void remove_children();
    void bring_to_front();
    void send_to_back();

    // Visibility. Hiding a parent keeps the children's own flags.
    bool visible() const { return visible_; }
    bool on_screen() const;  // visible itself and through all its ancestors and their frames
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    // Place and size, in the parent's coordinates.
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void set_x(double x) { move_to({x, y()}); }
    void set_y(double y) { move_to({x(), y}); }
    void move_to(Point position);
    double width() const;
    double height() const;
    void set_width(double width);  // resizes a shape, picture or field; stretches a group
    void set_height(double height);
    Point scale() const { return scale_; }
    void set_scale(double scale);
    double rotation() const { return rotation_; }
    Rect bounds() const;  // of what it shows, in its own coordinates
    Point to_local(Point on_stage) const;
    Point to_stage(Point local) const;

    // Colour. Both apply to the children too; alpha is kept within 0 to 1.
    double alpha() const { return alpha_; }
    void set_alpha(double alpha);
    const Tint& tint() const { return tint_; }
    void set_tint(const Tint& tint);

    // Frames. Going to one stops a playing clip.
    int frame() const { return frame_; }
    int frame_count() const;
    std::string_view label() const;  // of the current frame
    void go_to(int frame);
    void go_to(std::string_view label);
    void play();
    void play_from(int frame);
    void stop();
    bool playing() const { return playing_; }

    // Text fields. A new text takes the layout's size again.
    const std::string& text() const;
    void set_text(std::string text);
    void set_text_color(Color color);
    void set_text_size(double size);  // of the present text only
    int line_count() const;           // after wrapping, also while hidden; an empty text has 1
    double text_height() const;
    bool text_overflows() const;
    const TextStyle& text_style() const;
    bool editable() const { return max_length_ > 0; }
    int max_length() const { return max_length_; }  // of typed text, in UTF-16 units
    // A text that the player may select and copy, as a code to write down elsewhere.
    bool copyable() const { return copyable_; }

    // Pictures are named by their path under assets/pictures/, without ".svg".
    const std::string& picture() const { return picture_; }
    void set_picture(std::string name);

    // Shapes.
    const Shape& shape() const;
    void set_points(std::vector<Point> points);

    // Input. Listeners run in the order of binding, and a key that is already bound is ignored.
    void listen(On on, ListenerKey key, Listener listener);
    void unlisten(On on, ListenerKey key);
    bool listens(On on) const;
    bool takes_pointer() const { return takes_pointer_; }
    void set_takes_pointer(bool takes);  // false lets taps through it and its children

    // For painting and hit testing.
    bool showing() const;  // visible, and in its parent's current frame
    const Rect& box() const { return box_; }
    bool clips() const { return clips_; }

private:
    friend class Builder;
    friend class Stage;

    struct Frame {
        std::string label;
        bool stops = false;  // a playing clip stops here
        bool hides = false;  // and hides itself
        int next = 0;        // where playing goes on, when not at the following frame
    };
    struct Binding {
        On on;
        ListenerKey key;
        Listener listener;
    };

    Element* find_child(std::string_view name);
    bool in_current_frame() const;
    bool bound(On on, ListenerKey key) const;
    Element& adopt(std::unique_ptr<Element> child);
    std::unique_ptr<Element> detach();
    Point to_parent(Point local) const;
    Point from_parent(Point outer) const;
    Rect bounds_in_parent() const;
    void require(Kind kind, std::string_view what) const;
    void notify(On on, Element& target, Point position, Key key = Key::none);
    int frame_after(int frame) const;
    bool will_stop() const;
    bool needs_frames() const { return on_screen() || will_stop(); }
    void advance_frame();
    template <class Value>
    void change(Value& field, Value value);

    Stage& stage_;
    Kind kind_;
    std::string name_;
    Element* parent_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<Binding> bindings_;

    Point position_;
    Point scale_{1, 1};
    double rotation_ = 0;
    Rect box_;  // in its own coordinates; empty for a group that takes its size from its children
    double alpha_ = 1;
    Tint tint_;
    bool visible_ = true;
    bool takes_pointer_ = true;
    bool clips_ = false;

    std::vector<Frame> frames_;
    int frame_ = 1;
    bool playing_ = false;
    int first_frame_ = 0;  // the frames of its parent that show it; 0 for all
    int last_frame_ = 0;

    std::unique_ptr<Shape> shape_;
    std::unique_ptr<TextStyle> style_;
    double laid_out_size_ = 0;
    std::string text_;
    int max_length_ = 0;
    bool copyable_ = false;
    std::string picture_;
};

}  // namespace stage
