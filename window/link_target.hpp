// The pages that the five link buttons open in the user's browser.
#pragma once

#include <string_view>

namespace gasfill {

// A web page address attached to one link button.
struct LinkTarget {
    std::string_view address;  // http or https
};

// The one table of link targets, one per link button. Each address is fixed at
// build time by the CMake cache option GASFILL_LINK_<HIT AREA> (for example
// GASFILL_LINK_LABEL4).
struct LinkTargets {
    LinkTarget label4;   // first small logo
    LinkTarget label5;   // second small logo
    LinkTarget label6;   // third small logo
    LinkTarget label7;   // round badge
    LinkTarget label11;  // round face
};

const LinkTargets& linkTargets();

// Asks the platform to open the page in the user's browser; returns at once.
// No shell and no command line is built from the address.
void openLink(const LinkTarget& target);

}  // namespace gasfill
