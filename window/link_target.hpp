// The pages that the five link buttons open in the user's browser.
#pragma once

#include <functional>
#include <string_view>

class QUrl;
class QWidget;

namespace gasfill {

// A web page attached to one link button.
struct LinkTarget {
    std::string_view address;  // http or https
    std::string_view title;    // the page's name, for tooltips and screen readers
};

// Asks the platform to open the page in the user's browser and returns at
// once; no shell and no command line is built from the address. When no
// browser can be started, a small message over `window` says so, also when
// that is known only after the click has been handled.
void openLink(const LinkTarget& target, QWidget* window);

// Hands `page` to the user's browser without waiting for it, and calls
// `failed` on the window's thread if the page could not be handed over.
using PageOpener = std::function<void(const QUrl& page, std::function<void()> failed)>;

// The system's opener: on Windows and macOS the desktop's own, which tells at
// once whether it could open the page; elsewhere xdg-open, whose exit status
// tells it later.
void openWithSystem(const QUrl& page, std::function<void()> failed);

// Replaces the opener openLink uses (tests record the pages instead); an
// empty one restores openWithSystem.
void setPageOpener(PageOpener opener);

}  // namespace gasfill
