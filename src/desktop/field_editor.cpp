/*
 * Keeps a Qt text widget in step with the stage's focused field. On each call follow_focus
 * compares that field with the one it opened last, builds or drops the widget on a change, and
 * then lays it over the field afresh. What is typed goes back to the stage through store, while
 * eventFilter hands certain keys to the window instead.
 */
#include "desktop/field_editor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "base/list.h"
#include "base/number.h"
#include "desktop/painter.h"

namespace desktop {

FieldEditor::FieldEditor(QWidget& window, stage::Stage& stage) : window_(window), stage_(stage) {}

void FieldEditor::follow_focus(const QTransform& stage_to_window) {
    stage::Element* const field = stage_.focus();
    // With the focus unchanged nothing is rebuilt, so the caret, the selection and a half-composed
    // word survive the call.
    if (field != field_) field ? open(*field) : close();
    if (!field) return;

    const stage::Rect& box = field->box();
    const stage::Point corner = field->to_stage({box.x, box.y});
    // At a scale of 2, a box of 100 by 20 with its corner at (10, 30) on the stage becomes 200 by
    // 40 at (20, 60).
    widget_->setGeometry(stage_to_window.mapRect(QRectF(corner.x, corner.y, box.width, box.height)).toRect());
    widget_->setFont(
        font_for(field->text_style(), paint::pixel_size(field->text_style().size * stage_to_window.m11())));
}

void FieldEditor::open(stage::Element& field) {
    // Comes first because it clears field_, and because the focus can go straight from one field
    // to another with the former widget still up.
    close();
    field_ = &field;
    const stage::TextStyle& style = field.text_style();
    widget_ = stage::typed_on_one_line(style, field.box()) ? static_cast<QWidget*>(make_line_editor(field))
                                                           : make_page_editor(field);

    QPalette colours = widget_->palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, to_qt(style.color));
    widget_->setPalette(colours);
    widget_->installEventFilter(this);
    widget_->show();
    widget_->setFocus();
}

void FieldEditor::close() {
    field_ = nullptr;
    if (!widget_) return;
    widget_->hide();
    // Left to the event loop, so that an event the widget is still handling does not return into a
    // deleted object.
    widget_->deleteLater();
    widget_ = nullptr;
    window_.setFocus();
}

QLineEdit* FieldEditor::make_line_editor(const stage::Element& field) {
    // Indexed by the code of the horizontal alignment, so the order has to match that enum.
    constexpr Qt::AlignmentFlag alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    auto* const editor = new QLineEdit(QString::fromStdString(field.text()), &window_);
    editor->setFrame(false);
    editor->setMaxLength(field.max_length());
    editor->setAlignment(alignments[base::code(field.text_style().horizontal)] | Qt::AlignVCenter);
    connect(editor, &QLineEdit::textChanged, this, &FieldEditor::store);
    return editor;
}

QPlainTextEdit* FieldEditor::make_page_editor(const stage::Element& field) {
    auto* const editor = new QPlainTextEdit(QString::fromStdString(field.text()), &window_);
    editor->setFrameShape(QFrame::NoFrame);
    editor->document()->setDocumentMargin(0);
    editor->moveCursor(QTextCursor::End);
    // QPlainTextEdit has no maximum length of its own. Text over the limit is stored first and
    // then replaced by what the stage kept, which fires textChanged again and runs this once more
    // from inside.
    connect(editor, &QPlainTextEdit::textChanged, this, [this, editor, limit = field.max_length()] {
        store(editor->toPlainText());
        if (editor->toPlainText().size() <= limit || !stage_.focus()) return;
        editor->setPlainText(QString::fromStdString(stage_.focus()->text()));
        editor->moveCursor(QTextCursor::End);
    });
    return editor;
}

void FieldEditor::store(const QString& text) {
    // Once the focus has moved on, late text from the old widget would land in another field.
    if (stage_.focus() == field_) stage_.type(text.toStdString());
}

// Esc belongs to the game, and so does Enter in a field of one line; in a field of several lines, such as a
// letter, Enter starts a new line. While a word is being composed, the input method keeps them.
bool FieldEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool is_enter = base::is_one_of(key, Qt::Key_Return, Qt::Key_Enter);
    if (!is_enter && key != Qt::Key_Escape) return false;
    if (is_enter && qobject_cast<QPlainTextEdit*>(watched)) return false;
    QCoreApplication::sendEvent(&window_, event);
    // Keeps the key from the editor as well, whatever the window made of it.
    return true;
}

}  // namespace desktop
