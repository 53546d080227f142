// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// What the X11 files share of xcb: the connection Qt opened, atoms and replies.
namespace Xcb {

template<typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Qt's own connection; none under Wayland, and none offscreen, which answers to the X11
// interface with no connection behind it.
xcb_connection_t *qtConnection();

xcb_atom_t atom(xcb_connection_t *connection, const char *name);

// Up to 1024 items of the window's property `name` of `type`; empty if it has none.
Reply<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window,
                                         xcb_atom_t name, xcb_atom_t type);

} // namespace Xcb
