// A result display whose text can be copied: selected with the mouse, copied
// with Ctrl+C or with "复制" in its context menu (Qt's QLabel offers no menu of
// its own for selectable plain text).
#pragma once

class QLabel;

namespace gasfill {

// A click gives the display the focus, Tab never does; the pointer stays an arrow.
void makeCopyable(QLabel& display);

}  // namespace gasfill
