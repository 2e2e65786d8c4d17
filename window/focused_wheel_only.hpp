#pragma once

#include <QObject>

namespace gasfill {

// Turning the mouse wheel over a drop-down box the user is not working in
// would silently change its value (Combo2's volume, and with it the filling
// mass); the wheel scrolls only the box that has the keyboard focus.
class FocusedWheelOnly : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace gasfill
