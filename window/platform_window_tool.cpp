// Windows and other non-X11 desktops: a frameless tool window, which the
// platform itself keeps off the taskbar (on Windows WS_EX_TOOLWINDOW), and
// whose position Qt always has right.
#include "window/platform_window.hpp"

namespace gasfill {

Qt::WindowFlags borderlessWindowFlags() {
    return Qt::Tool | Qt::FramelessWindowHint;
}

void keepOffTaskbar(QWidget&) {}

void keepPositionTrue(QWidget&) {}

}  // namespace gasfill
