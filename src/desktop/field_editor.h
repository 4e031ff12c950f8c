// Lays a real text widget over the field that has the keyboard, so that selection, the clipboard and
// Japanese input methods all work as the user expects.
#pragma once

#include <QObject>
#include <QTransform>
#include <functional>

#include "stage/stage.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace desktop {

class FieldEditor : public QObject {
public:
    FieldEditor(QWidget& window, stage::Stage& stage);

    // Opens, moves or closes the widget to match the stage's focus.
    void follow_focus(const QTransform& stage_to_window);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void open(stage::Element& field);
    void close();
    QLineEdit* make_line_editor(const stage::Element& field);
    QPlainTextEdit* make_page_editor(const stage::Element& field);
    void store(const QString& text);

    QWidget& window_;
    stage::Stage& stage_;
    const stage::Element* field_ = nullptr;
    QWidget* widget_ = nullptr;
};

}  // namespace desktop
