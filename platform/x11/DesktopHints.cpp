// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "DesktopHints.h"

#include "Xcb.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <vector>

namespace DesktopHints {

namespace {

// Before the first map a client sets _NET_WM_STATE itself; Qt adds its own states to whatever
// is there when it maps the window.
void addNetWmState(xcb_connection_t *connection, xcb_window_t window, const char *stateName)
{
    const xcb_atom_t property = Xcb::atom(connection, "_NET_WM_STATE");
    const xcb_atom_t state = Xcb::atom(connection, stateName);
    if (property == XCB_ATOM_NONE || state == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> states;
    const auto reply = Xcb::property(connection, window, property, XCB_ATOM_ATOM);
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
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection)
        return;
    addNetWmState(connection, static_cast<xcb_window_t>(dialog->winId()),
                  "_NET_WM_STATE_SKIP_TASKBAR");
}

} // namespace DesktopHints
