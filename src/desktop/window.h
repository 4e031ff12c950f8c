// The game's window: the stage scaled to fit, with mouse, touch and keys passed on to it.
#pragma once

#include <QWidget>

#include "desktop/field_editor.h"
#include "desktop/frame_clock.h"
#include "desktop/painter.h"
#include "desktop/real_time.h"

namespace desktop {

class Window : public QWidget {
public:
    Window(stage::Stage& stage, TextLayout& text_layout, RealTime& time);
    ~Window() override;

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QTransform stage_to_window() const;
    stage::Point on_stage(const QMouseEvent& event) const;

    stage::Stage& stage_;
    RealTime& time_;
    Painter painter_;
    FrameClock frames_;
    FieldEditor editor_;
};

}  // namespace desktop
