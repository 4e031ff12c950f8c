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

private:
    stage::Stage& stage_;
    const stage::Element* field_ = nullptr;
};

}  // namespace web
