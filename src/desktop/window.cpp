#include "desktop/window.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "base/number.h"

namespace desktop {
namespace {

constexpr QSizeF stage_size(stage::stage_width, stage::stage_height);

std::optional<stage::Key> key_of(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Escape:
        case Qt::Key_Back:
            return stage::Key::back;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return stage::Key::enter;
        default:
            // A phone has no other keys, and here they belong to the desktop's shortcuts.
            return std::nullopt;
    }
}

}  // namespace

Window::Window(stage::Stage& stage, TextLayout& text_layout, RealTime& time)
    : stage_(stage),
      time_(time),
      painter_(text_layout, bundled::pictures()),
      editor_(*this, stage),
      screen_(stage, time,
              {.repaint = [this] { render_soon(); },
               .follow_focus = [this] { editor_.follow_focus(stage_to_window()); }}) {
    setWindowTitle("しおかぜ日記");
    setWindowIcon(QPixmap::fromImage(painter_.pictures().get("title/app_icon", {128, 128})));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize((stage_size / 2).toSize());
    const double room = screen()->availableSize().height() * 0.9 / stage::stage_height;
    resize((stage_size * std::clamp(room, 0.5, 1.25)).toSize());
}

// The stage keeps its proportions, centred and resting on the bottom edge.
QTransform Window::stage_to_window() const {
    const double scale = std::min(width() / stage::stage_width, height() / stage::stage_height);
    const QSizeF spare = size() - stage_size * scale;
    return {scale, 0, 0, scale, std::round(spare.width() / 2), std::round(spare.height())};
}

stage::Point Window::on_stage(const QMouseEvent& event) const {
    const QPointF point = stage_to_window().inverted().map(event.position());
    return {point.x(), point.y()};
}

QSize Window::frame_size() const {
    const double scale = stage_to_window().m11() * devicePixelRatioF();
    return {base::round_int(stage::stage_width * scale), base::round_int(stage::stage_height * scale)};
}

// Where the frame lies in the window.
QRect Window::stage_area() const {
    const QTransform to_window = stage_to_window();
    const QSizeF size = QSizeF(frame_.size()) / devicePixelRatioF();
    return QRectF(QPointF(to_window.dx(), to_window.dy()), size).toAlignedRect();
}

void Window::render_soon() {
    if (render_pending_) return;
    render_pending_ = true;
    // Once the handler that changed the stage has run to its end.
    QMetaObject::invokeMethod(
        this, [this] { update(render()); }, Qt::QueuedConnection);
}

// Paints what changed into the frame, and gives where that is in the window.
QRegion Window::render() {
    render_pending_ = false;
    if (frame_size().isEmpty()) return {};
    if (frame_.size() != frame_size()) {
        frame_ = QImage(frame_size(), QImage::Format_RGB32);
        painter_.forget();
    }
    const double ratio = devicePixelRatioF();
    const QRegion changed =
        painter_.update(frame_, stage_to_window().m11() * ratio, stage_, screen_.painting());
    const QPoint corner = stage_area().topLeft();
    QRegion in_window;
    for (const QRect& rect : changed) {
        in_window += QRectF(rect.x() / ratio, rect.y() / ratio, rect.width() / ratio, rect.height() / ratio)
                         .toAlignedRect()
                         .translated(corner);
    }
    return in_window;
}

void Window::paintEvent(QPaintEvent*) {
    // After a resize the whole window is to be painted, and the frame is made anew for it at once.
    if (frame_.size() != frame_size()) render();
    QPainter painter(this);
    const QRect area = stage_area();
    for (const QRect& rect : QRegion(this->rect()).subtracted(area)) {
        painter.fillRect(rect, to_qt(stage_.color("night")));
    }
    // Copied pixel for pixel, at any pixel density.
    painter.setTransform(painter.deviceTransform().inverted());
    painter.drawImage(QPointF(area.topLeft()) * devicePixelRatioF(), frame_);
}

void Window::resizeEvent(QResizeEvent*) {
    editor_.follow_focus(stage_to_window());
}

// Qt turns touches into these mouse events too.
void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    QGuiApplication::inputMethod()->commit();
    time_.dispatch([&] { stage_.press(on_stage(*event)); });
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    time_.dispatch([&] { stage_.move(on_stage(*event)); });
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) time_.dispatch([&] { stage_.release(on_stage(*event)); });
}

void Window::keyPressEvent(QKeyEvent* event) {
    const auto key = key_of(*event);
    if (key && !event->isAutoRepeat()) time_.dispatch([&] { stage_.key_down(*key); });
}

}  // namespace desktop
