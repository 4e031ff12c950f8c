#include "desktop/window.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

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
      frames_(stage, time),
      editor_(*this, stage) {
    setWindowTitle("しおかぜ日記");
    setWindowIcon(QPixmap::fromImage(painter_.pictures().get("title/app_icon", {128, 128})));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize((stage_size / 2).toSize());
    const double room = screen()->availableSize().height() * 0.9 / stage::stage_height;
    resize((stage_size * std::clamp(room, 0.5, 1.25)).toSize());

    stage_.on_change = [this] {
        frames_.wake();
        update();
    };
    time_.after_dispatch = [this] {
        stage_.collect_garbage();
        editor_.follow_focus(stage_to_window());
    };
}

Window::~Window() {
    stage_.on_change = {};
    time_.after_dispatch = {};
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

void Window::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), to_qt(stage_.color("night")));
    painter.setTransform(stage_to_window());
    painter_.paint(painter, stage_, stage_.focus());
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
