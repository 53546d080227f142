// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "DesktopHints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace DesktopHints {

namespace {

template<typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Before the first map a client sets _NET_WM_STATE itself; Qt adds its own states to whatever
// is there when it maps the window.
void addNetWmState(xcb_connection_t *connection, xcb_window_t window, const char *stateName)
{
    const xcb_atom_t property = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t state = internAtom(connection, stateName);
    if (property == XCB_ATOM_NONE || state == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> states;
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024),
            nullptr),
        &std::free);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        states.assign(values, values + xcb_get_property_value_length(reply.get()) / 4);
    }
    if (std::find(states.begin(), states.end(), state) != states.end())
        return;
    states.push_back(state);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

} // namespace

void keepOffTaskbar(QWidget *dialog)
{
    // Only an X11 window manager needs telling. Under Wayland, whose task bars leave out a
    // window with a parent (which Qt gives the dialog), there is no X11 interface; offscreen
    // answers to it with no connection behind it, and has no task bar.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    addNetWmState(connection, static_cast<xcb_window_t>(dialog->winId()),
                  "_NET_WM_STATE_SKIP_TASKBAR");
}

} // namespace DesktopHints
