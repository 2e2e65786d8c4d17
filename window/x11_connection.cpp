/*
 * Borrows the X connection Qt owns, and looks up atoms with one blocking round trip per call.
 */
#include "window/x11_connection.hpp"

#include <QGuiApplication>
#include <cstdint>

namespace gasfill {

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    // The length is sent separately, so `name` needs no terminating null, but its size must fit in
    // 16 bits.
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
}

}  // namespace gasfill
