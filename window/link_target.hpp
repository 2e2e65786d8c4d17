// The pages that the five link buttons open in the user's browser.
#pragma once

#include <string_view>

class QWidget;

namespace gasfill {

// A web page attached to one link button.
struct LinkTarget {
    std::string_view address;  // http or https
    std::string_view title;    // the page's name, for tooltips and screen readers
};

// Asks the platform to open the page in the user's browser and returns at
// once; no shell and no command line is built from the address. When no
// browser can be started, a small message over `window` says so.
void openLink(const LinkTarget& target, QWidget* window);

}  // namespace gasfill
