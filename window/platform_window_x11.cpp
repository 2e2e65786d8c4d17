// X11: a plain frameless window that sets the window manager's skip-taskbar
// and skip-pager states itself, and corrects the position Qt caches when the
// window is first mapped.
//
// A reparenting window manager (openbox, for one) first reparents a new
// window into a frame at 0,0 and only then moves the frame to the place the
// window asked for. When the window's first ConfigureNotify arrives in
// between, Qt asks the server for the window's root position and caches 0,0;
// nothing corrects it until the window is next moved, so mapToGlobal(),
// startSystemMove() and the placing of pop-up lists are off by the window's
// whole position. Asking the server again once a user event arrives, and
// moving the window to where it already is, sets Qt's cache right and makes
// the window manager confirm the position.
#include <xcb/xcb.h>

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "window/platform_window.hpp"
#include "window/x11_connection.hpp"

namespace gasfill {

namespace {

// The root-window position of the window's top-left corner, as the server has it.
std::optional<QPoint> serverPosition(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (geometry == nullptr) return std::nullopt;
    const ReplyPointer<xcb_translate_coordinates_reply_t> translated(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0),
            nullptr),
        &std::free);
    if (translated == nullptr) return std::nullopt;
    return QPoint(translated->dst_x, translated->dst_y);
}

void correctPosition(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || !window.isVisible()) return;
    const std::optional<QPoint> onServer =
        serverPosition(connection, static_cast<xcb_window_t>(window.winId()));
    if (!onServer) return;
    // The server counts device pixels; Qt's widget geometry is device independent.
    const QPoint actual = (QPointF(*onServer) / window.devicePixelRatioF()).toPoint();
    const QPoint cached = window.geometry().topLeft();
    if (actual == cached) return;
    // move() places the frame; the frame margins of a frameless window are
    // zero, but keep them in the sum all the same.
    window.move(actual + (window.pos() - cached));
}

class PositionCheck final : public QObject {
  public:
    explicit PositionCheck(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Enter:
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress:
                correctPosition(window_);
                break;
            default:
                break;
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

Qt::WindowFlags borderlessWindowFlags() {
    // Not Qt::Tool: Qt raises a tool window before mapping it, which is what
    // lets the stale position above happen nearly every time under openbox,
    // and metacity, Mutter and KWin give a new utility window no focus.
    return Qt::Window | Qt::FramelessWindowHint;
}

void keepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) return;
    const std::array states{atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                            atomNamed(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Qt adds its own states to what the property holds when it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        atomNamed(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

void keepPositionTrue(QWidget& window) {
    QWindow* native = window.windowHandle();
    if (native == nullptr || x11Connection() == nullptr) return;
    // On the native window, the filter sees each event before any widget does,
    // so a press on the title band is corrected before the drag starts.
    native->installEventFilter(new PositionCheck(window));
}

}  // namespace gasfill
