// Desktops without a way of ours to find a running window: every start opens one.
#include "window/running_instance.hpp"

namespace gasfill {

bool bringRunningWindowForward() {
    return false;
}

bool claimRunningWindow(QWidget&) {
    return true;
}

}  // namespace gasfill
