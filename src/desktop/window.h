// The game's window: the stage scaled to fit, with mouse, touch and keys passed on to it. The stage is
// painted into a frame of its own as soon as it has changed, only where it changed, and the window then
// shows those pixels.
#pragma once

#include <QWidget>

#include "desktop/field_editor.h"
#include "desktop/painter.h"
#include "desktop/real_time.h"
#include "platform/screen.h"

namespace desktop {

class Window : public QWidget {
public:
    Window(stage::Stage& stage, TextLayout& text_layout, RealTime& time);

    // Forgets what the painter kept for the screens of a run.
    void let_go() { painter_.let_go(); }

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QTransform stage_to_window() const;
    stage::Point on_stage(const QMouseEvent& event) const;
    QSize frame_size() const;
    QRect stage_area() const;
    void render_soon();
    QRegion render();

    stage::Stage& stage_;
    RealTime& time_;
    Painter painter_;
    FieldEditor editor_;
    QImage frame_;  // the stage, in device pixels, as it was last rendered
    bool render_pending_ = false;
    platform::Screen screen_;
};

}  // namespace desktop
