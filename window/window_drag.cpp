#include "window/window_drag.hpp"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "window/popup_press_replay.hpp"

namespace gasfill {

void WindowDrag::press(const QMouseEvent& event) {
    // A second button pressed during a drag changes nothing.
    if (button_ != Qt::NoButton) return;
    // The window system's own move, where there is one; it always reports the
    // left button as the one held, so it serves the left button only. Not for
    // a press a pop-up took first: Qt on X11 would start the move from where
    // the pointer last was in this window, and the window would jump by that.
    QWindow* native = window_.windowHandle();
    if (event.button() == Qt::LeftButton && !handlingReplayedPress() && native != nullptr &&
        native->startSystemMove())
        return;
    button_ = event.button();
    // The press's own place in the window, not one computed from pos(): the
    // window's position as Qt caches it can be stale right after the window opens.
    grabPoint_ = event.scenePosition().toPoint();
}

void WindowDrag::move(const QMouseEvent& event) {
    if (button_ == Qt::NoButton) return;
    // A release the window never saw (a pop-up took the pointer) ends the drag.
    if (!event.buttons().testFlag(button_)) {
        button_ = Qt::NoButton;
        return;
    }
    window_.move(event.globalPosition().toPoint() - grabPoint_);
}

void WindowDrag::release(const QMouseEvent& event) {
    if (event.button() == button_) button_ = Qt::NoButton;
}

}  // namespace gasfill
