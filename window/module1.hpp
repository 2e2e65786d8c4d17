// Module1: moving the borderless window by its title band.
#pragma once

#include <QPointF>
#include <Qt>

class QWidget;

namespace gasfill::Module1 {

// Lets `window` follow the pointer until `button`, pressed at
// `windowPressPosition` in window coordinates, is released. For the left
// button the window system's own move is used where it offers one; otherwise,
// and for the other buttons, the window is moved to keep the pointer where it
// grabbed the window.
void beginWindowDrag(QWidget& window, Qt::MouseButton button, QPointF windowPressPosition);

}  // namespace gasfill::Module1
