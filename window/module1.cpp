#include "window/module1.hpp"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace gasfill::Module1 {

namespace {

const QString kFollowerName = QStringLiteral("pointerFollower");

// Watches the window's mouse events during a drag that the window system does
// not run, and removes itself when the dragging button is released.
class PointerFollower final : public QObject {
  public:
    PointerFollower(QWidget& window, Qt::MouseButton button, QPoint grabOffset)
        : QObject(&window), window_(window), button_(button), grabOffset_(grabOffset) {
        setObjectName(kFollowerName);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            window_.move(move->globalPosition().toPoint() - grabOffset_);
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == button_) {
            watched->removeEventFilter(this);
            setObjectName(QString());  // a new press may start the next drag at once
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    Qt::MouseButton button_;
    QPoint grabOffset_;
};

}  // namespace

void beginWindowDrag(QWidget& window, Qt::MouseButton button, QPointF windowPressPosition) {
    QWindow* nativeWindow = window.windowHandle();
    if (nativeWindow == nullptr) return;
    // A second button pressed during a drag changes nothing.
    if (window.findChild<QObject*>(kFollowerName, Qt::FindDirectChildrenOnly) != nullptr) return;
    // startSystemMove always reports the left button to the window system.
    if (button == Qt::LeftButton && nativeWindow->startSystemMove()) return;
    // From the event itself: Qt's idea of the window's position can be stale.
    const QPoint grabOffset = windowPressPosition.toPoint();
    nativeWindow->installEventFilter(new PointerFollower(window, button, grabOffset));
}

}  // namespace gasfill::Module1
