/*
 * Swallows wheel events for a widget without the keyboard focus and lets all other events through
 * to it.
 */
#include "window/focused_wheel_only.hpp"

#include <QEvent>
#include <QWidget>

namespace gasfill {

bool FocusedWheelOnly::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    const auto* box = qobject_cast<QWidget*>(watched);
    if (box == nullptr || box->hasFocus()) return false;
    event->ignore();
    return true;
}

}  // namespace gasfill
