// A press outside a pop-up list that does what it would do without the list.
#pragma once

class QWidget;

namespace gasfill {

// Qt's pop-up takes every press while it is open: one outside it only
// closes it, and the press window it leaves behind keeps the release and
// the moves of that press, so a click on a button is lost and a drag by the
// title band goes astray. From now on a press outside `popup` closes it and
// reaches the element under the pointer, followed by the moves and the
// release of the same press, as if the list had not been open. Install after
// the pop-up's own event filters, so that it sees the press first.
void replayPressesOutside(QWidget& popup);

// True while a press replayed from a pop-up is being handled. The window
// system did not see that press go to the element, so what it knows of the
// pointer in the element's window is stale (Qt on X11 starts the system's
// window move from there).
bool handlingReplayedPress() noexcept;

}  // namespace gasfill
