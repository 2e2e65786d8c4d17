// One window per user and display: a second start of gasfill brings the
// window already open to the front and ends, instead of opening another
// (the window has no taskbar entry, so once covered only this finds it).
#pragma once

class QWidget;

namespace gasfill {

// Call after the QApplication is created: when a gasfill of this user runs on
// this display, asks the window system to bring its window to the front and
// returns true.
bool bringRunningWindowForward();

// Call once `window`'s native window exists, before it is shown: makes it the
// window a later start brings forward. Returns false when another start made
// its window that in the meantime; that one has then been brought forward.
bool claimRunningWindow(QWidget& window);

}  // namespace gasfill
