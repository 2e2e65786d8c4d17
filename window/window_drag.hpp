// Moving the borderless window by its title band (the layout's Module1).
#pragma once

#include <QPoint>
#include <Qt>

class QMouseEvent;
class QWidget;

namespace gasfill {

// Lets `window` follow the pointer while a mouse button pressed on the title
// band is held. The title band hands it its own press, move and release
// events: Qt's implicit grab delivers every move to the pressed widget until
// the button is released.
class WindowDrag {
  public:
    explicit WindowDrag(QWidget& window) : window_(window) {}

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);

  private:
    QWidget& window_;
    Qt::MouseButton button_ = Qt::NoButton;  // the button this program's own drag follows
    QPoint grabPoint_;                       // where the pointer holds the window
};

}  // namespace gasfill
