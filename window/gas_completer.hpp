// The gas box's help in finding a name: a list under the box of the listed
// names that contain the typed text, or whose English name or an alias does.
#pragma once

class QComboBox;

namespace gasfill {

// Typing alone never changes the box's text, and Enter adds nothing to the
// list; only a pick from the pop-up puts a listed name into the box.
void offerMatchingNames(QComboBox& box);

}  // namespace gasfill
