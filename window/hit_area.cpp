#include "window/hit_area.hpp"

#include <QMouseEvent>

#include "window/window_drag.hpp"

namespace gasfill {

HitArea::HitArea(const QString& name, const QRect& geometry, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    // Movement without a button held reaches only widgets that track the mouse.
    setMouseTracking(true);
    // Never hand an event on to the window: it would count as movement over the background.
    setAttribute(Qt::WA_NoMousePropagation);
}

HitArea::~HitArea() = default;

void HitArea::dragWhenPressed(QWidget& window) {
    drag_ = std::make_unique<WindowDrag>(window);
}

void HitArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (drag_) drag_->move(*event);
    emit moved();
}

void HitArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
    if (drag_) drag_->press(*event);
}

// The second press of a double click still starts a drag, but not a second
// click: a double click on a link button opens its page once.
void HitArea::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (drag_) drag_->press(*event);
}

void HitArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (drag_) drag_->release(*event);
    if (event->button() != Qt::LeftButton) return;
    const bool click = leftPressedHere_ && rect().contains(event->position().toPoint());
    leftPressedHere_ = false;
    if (click) emit clicked();
}

}  // namespace gasfill
