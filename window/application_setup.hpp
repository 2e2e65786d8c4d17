// What the program tells Qt about itself before its window opens.
#pragma once

namespace gasfill {

// The desktop entry the window belongs to, so that a desktop shows the
// program's own name and icon for it.
inline constexpr char kDesktopFileName[] = "org.gasfill.Gasfill";

// Call once, right after the QApplication is created: the desktop entry, the
// stand-ins for "宋体" and Qt's translations for the user's language.
void setUpApplication();

}  // namespace gasfill
