// X11: the running window owns an X selection named for the user. The server
// keeps one owner per selection and display and drops it when the window goes,
// so a crashed instance leaves nothing behind. A second start asks for the
// owner, one round trip, and asks the window manager to activate that window
// as a pager does (window managers refuse an application's own request for
// the focus after a while); without a window manager it raises and focuses
// the window itself.
#include <unistd.h>
#include <xcb/xcb.h>

#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "window/running_instance.hpp"
#include "window/x11_connection.hpp"

namespace gasfill {

namespace {

xcb_atom_t runningSelection(xcb_connection_t* connection) {
    return atomNamed(connection, "_GASFILL_RUNNING_" + std::to_string(::getuid()));
}

xcb_window_t ownerOf(xcb_connection_t* connection, xcb_atom_t selection) {
    const ReplyPointer<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    return reply == nullptr ? xcb_window_t{XCB_NONE} : reply->owner;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return geometry == nullptr ? xcb_window_t{XCB_NONE} : geometry->root;
}

// An EWMH window manager names its check window on the root window.
bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = atomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    return reply != nullptr && xcb_get_property_value_length(reply.get()) > 0;
}

void bringForward(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = rootOf(connection, window);
    if (root == XCB_NONE) return;
    if (windowManagerRuns(connection, root)) {
        xcb_client_message_event_t activate{};
        activate.response_type = XCB_CLIENT_MESSAGE;
        activate.format = 32;
        activate.window = window;
        activate.type = atomNamed(connection, "_NET_ACTIVE_WINDOW");
        activate.data.data32[0] = 2;  // the request of a pager, which managers grant
        activate.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&activate));
    } else {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    }
    // A round trip, so that the server has the requests before this program ends.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

bool bringRunningWindowForward() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) return false;
    const xcb_window_t running = ownerOf(connection, runningSelection(connection));
    if (running == XCB_NONE) return false;
    bringForward(connection, running);
    return true;
}

bool claimRunningWindow(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) return true;
    const xcb_atom_t selection = runningSelection(connection);
    const auto own = static_cast<xcb_window_t>(window.winId());
    // With the server grabbed no other start can take the selection between
    // the look and the claim.
    xcb_grab_server(connection);
    const xcb_window_t running = ownerOf(connection, selection);
    if (running == XCB_NONE || running == own)
        xcb_set_selection_owner(connection, own, selection, XCB_CURRENT_TIME);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
    if (running == XCB_NONE || running == own) return true;
    bringForward(connection, running);
    return false;
}

}  // namespace gasfill
