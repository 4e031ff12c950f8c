/*
 * Keeps the page's text editor and its copyable text in step with the stage. follow_focus() opens
 * or closes the editor when the focus changes, typed() carries the text back, and
 * follow_copyable() shows one copyable text at a time. Both follow methods compare with what they
 * last showed, so they can be called often, but they must be called again after the stage changes.
 */
#include "web/field_editor.h"

#include <emscripten/emscripten.h>

#include "base/number.h"

namespace web {
namespace {

// UTF8ToString() makes a JavaScript string of the text, so the pointer has to last only for the
// call.
EM_JS(void, open_input,
      (double x, double y, double width, double height, int font, double size, double line_height, int color,
       int align, int max_length, int page, const char* text),
      {
          Shiokaze.editor.open(x, y, width, height, font, size, line_height, color, align, max_length, page,
                               UTF8ToString(text));
      });
EM_JS(void, close_input, (), { Shiokaze.editor.close(); });
EM_JS(void, show_copyable,
      (double x, double y, double width, double height, int font, double size, const char* text),
      { Shiokaze.editor.showCopyable(x, y, width, height, font, size, UTF8ToString(text)); });
// The same page function as above, called without arguments, takes the text away.
EM_JS(void, hide_copyable, (), { Shiokaze.editor.showCopyable(); });

// The first text on screen that may be copied, looking only into what shows.
const stage::Element* copyable_within(const stage::Element& element) {
    for (const auto& child : element.children()) {
        // Skips the whole branch, since nothing inside a hidden group can show.
        if (!child->showing()) continue;
        if (child->kind() == stage::Element::Kind::text) {
            if (child->copyable() && !child->text().empty()) return child.get();
        } else if (const stage::Element* found = copyable_within(*child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void FieldEditor::follow_focus() {
    stage::Element* const field = stage_.focus();
    // Only a change of field counts: new text in the same field does not reopen the editor.
    if (field == field_) return;
    field_ = field;
    if (!field) return close_input();

    const stage::TextStyle& style = field->text_style();
    const stage::Rect& box = field->box();
    const stage::Point corner = field->to_stage({box.x, box.y});
    open_input(corner.x, corner.y, box.width, box.height, base::code(style.font), style.size,
               style.line_height, static_cast<int>(style.color.rgb), base::code(style.horizontal),
               field->max_length(), stage::typed_on_one_line(style, box) ? 0 : 1, field->text().c_str());
}

void FieldEditor::typed(const std::string& text) {
    // Text is taken only while the editor's field still has the focus; otherwise late typing would
    // land in whichever field has it now.
    if (field_ && stage_.focus() == field_) stage_.type(text);
}

void FieldEditor::follow_copyable() {
    const stage::Element* const element = copyable_within(stage_.root());
    Shown now;
    // The search starts with the root's children and does not test the root itself; on_screen()
    // covers that.
    if (element && element->on_screen()) {
        const stage::Rect& box = element->box();
        now = {element, element->text(), element->to_stage({box.x, box.y})};
    }
    // Element, text and corner are compared together, so a text that changes or moves is shown
    // again. With nothing to show, now stays at its defaults, and a second call in that state ends
    // here.
    if (now == copyable_) return;
    copyable_ = now;
    if (!now.element) return hide_copyable();
    const stage::TextStyle& style = now.element->text_style();
    const stage::Rect& box = now.element->box();
    show_copyable(now.corner.x, now.corner.y, box.width, box.height, base::code(style.font), style.size,
                  now.text.c_str());
}

}  // namespace web
