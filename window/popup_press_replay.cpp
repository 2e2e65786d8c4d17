#include "window/popup_press_replay.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace gasfill {

namespace {

bool replaying = false;

class PopupPressReplay final : public QObject {
  public:
    explicit PopupPressReplay(QWidget& popup) : QObject(&popup), popup_(popup) {
        // Qt's own replay, where the platform has one (Windows), would be a second press.
        popup.setAttribute(Qt::WA_NoMouseReplay);
        popup.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &popup_) return popupEvent(*event);
        return pressWindowEvent(*event);
    }

  private:
    bool popupEvent(const QEvent& event) {
        if (event.type() == QEvent::Show) target_.clear();
        if (event.type() != QEvent::MouseButtonPress) return false;
        const auto& press = static_cast<const QMouseEvent&>(event);
        if (popup_.rect().contains(press.position().toPoint())) return false;

        // The rest of this press arrives at the pop-up's window, which Qt
        // keeps as the window that was pressed; it goes on to the target.
        if (QWindow* own = popup_.windowHandle()) own->installEventFilter(this);
        popup_.hide();
        target_ = QGuiApplication::topLevelAt(press.globalPosition().toPoint());
        if (target_ == nullptr) return true;
        // Qt gives the focus only for a press that came from the window
        // system; a click into a box must still move the focus there, before
        // any key that follows it.
        if (QWidget* element = QApplication::widgetAt(press.globalPosition().toPoint());
            element != nullptr && (element->focusPolicy() & Qt::ClickFocus))
            element->setFocus(Qt::MouseFocusReason);
        forward(press);
        return true;
    }

    bool pressWindowEvent(const QEvent& event) {
        switch (event.type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                break;
            default:
                return false;
        }
        if (target_ == nullptr || popup_.isVisible()) return false;
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        forward(mouse);
        if (mouse.buttons() == Qt::NoButton) target_.clear();
        return true;
    }

    // Sent, not posted, so that it is handled before the events that follow it.
    void forward(const QMouseEvent& event) {
        const QPointF global = event.globalPosition();
        const QPointF local = target_->mapFromGlobal(global);
        QMouseEvent copy(event.type(), local, local, global, event.button(), event.buttons(),
                         event.modifiers(), event.pointingDevice());
        copy.setTimestamp(event.timestamp());
        const bool press =
            event.type() != QEvent::MouseMove && event.type() != QEvent::MouseButtonRelease;
        replaying = press;
        QApplication::sendEvent(target_, &copy);
        replaying = false;
    }

    QWidget& popup_;
    QPointer<QWindow> target_;  // the window the press goes to, until all buttons are up
};

}  // namespace

bool handlingReplayedPress() noexcept {
    return replaying;
}

void replayPressesOutside(QWidget& popup) {
    new PopupPressReplay(popup);
}

}  // namespace gasfill
