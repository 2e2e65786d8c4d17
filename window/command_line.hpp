// The window program's command line: --help and --version print and end the
// program before any window or display connection exists, as a packager's
// smoke test runs them on a build machine without a display.
#pragma once

#include <optional>

namespace gasfill {

// Reads the arguments when there are any: for --help or --version, prints
// and returns 0; for an option or argument it does not know, prints the
// usage to standard error and returns 2. Returns nothing when the window is
// to open. Qt's own options (-platform, -style, ...) are left to Qt.
std::optional<int> handleCommandLine(int argc, char* argv[]);

}  // namespace gasfill
