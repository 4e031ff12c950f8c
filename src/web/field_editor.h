// Lays an input of the page over the field that has the keyboard, so that the phone's keyboard opens
// with its Japanese input, and the word being composed shows where the field is.
#pragma once

#include <string>

#include "stage/stage.h"

namespace web {

class FieldEditor {
public:
    explicit FieldEditor(stage::Stage& stage) : stage_(stage) {}

    // Opens or closes the input to match the stage's focus.
    void follow_focus();
    // From the page: the input's text has changed.
    void typed(const std::string& text);

    // Lays a read-only input over the text on screen that may be copied, if any, so that a long press
    // selects it and the phone offers to copy it, as its apps do with a code; takes it away once the text
    // goes. After each frame.
    void follow_copyable();

private:
    stage::Stage& stage_;
    const stage::Element* field_ = nullptr;
    struct Shown {
        const stage::Element* element = nullptr;
        std::string text;
        stage::Point corner;
        bool operator==(const Shown&) const = default;
    };
    Shown copyable_;
};

}  // namespace web
