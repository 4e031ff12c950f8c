#include "web/field_editor.h"

#include <emscripten/emscripten.h>

#include "base/number.h"

namespace web {
namespace {

EM_JS(void, open_input,
      (double x, double y, double width, double height, int font, double size, int color, int align,
       int max_length, int page, const char* text),
      {
          Shiokaze.editor.open(x, y, width, height, font, size, color, align, max_length, page,
                               UTF8ToString(text));
      });
EM_JS(void, close_input, (), { Shiokaze.editor.close(); });

}  // namespace

void FieldEditor::follow_focus() {
    stage::Element* const field = stage_.focus();
    if (field == field_) return;
    field_ = field;
    if (!field) return close_input();

    const stage::TextStyle& style = field->text_style();
    const stage::Rect& box = field->box();
    const stage::Point corner = field->to_stage({box.x, box.y});
    const bool one_line = !style.wrap || box.height < 3 * style.size * style.line_height;
    open_input(corner.x, corner.y, box.width, box.height, base::code(style.font), style.size,
               static_cast<int>(style.color.rgb), base::code(style.horizontal), field->max_length(),
               one_line ? 0 : 1, field->text().c_str());
}

void FieldEditor::typed(const std::string& text) {
    if (field_ && stage_.focus() == field_) stage_.type(text);
}

}  // namespace web
