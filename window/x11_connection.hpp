// The X11 connection Qt holds, and the small xcb requests both the window's
// platform code and the running-instance check make on it.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace gasfill {

// An xcb reply, which the caller frees with std::free.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Qt's connection to the X server; null when Qt runs on another platform.
xcb_connection_t* x11Connection();

// The atom of `name`, interned if need be; XCB_ATOM_NONE when the server gives no reply.
xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name);

}  // namespace gasfill
