// What the window system needs to know about Form1 beyond Qt's portable
// calls: its window type, that it wants no taskbar entry, and where it
// really is on the screen.
#pragma once

#include <Qt>

class QWidget;

namespace gasfill {

// A frameless top-level window with no taskbar button, on this platform's terms.
Qt::WindowFlags borderlessWindowFlags();

// Call once after the native window is created and before it is first shown:
// asks the window manager to list the window in no taskbar and no pager.
void keepOffTaskbar(QWidget& window);

// Keeps Qt's idea of the window's position equal to the window system's from
// the first pointer entry, button press or key press on: drags, pop-up lists
// and the window system's own move are all placed from that position.
void keepPositionTrue(QWidget& window);

}  // namespace gasfill
