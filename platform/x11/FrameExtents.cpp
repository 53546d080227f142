// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "FrameExtents.h"

#include "Xcb.h"

#include <QMarginsF>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace FrameExtents {

namespace {

constexpr const char *kExtents = "_NET_FRAME_EXTENTS";

// Read anew each time: a window manager that replaced another may differ from the one Qt met.
bool managerSetsExtents(xcb_connection_t *connection, xcb_atom_t extents)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto reply
        = Xcb::property(connection, root, Xcb::atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const auto *end = atoms + xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, end, extents) != end;
}

} // namespace

std::optional<QMargins> known(const QWindow *window)
{
    if (xcb_connection_t *x11 = Xcb::qtConnection()) {
        const xcb_atom_t extents = Xcb::atom(x11, kExtents);
        if (extents != XCB_ATOM_NONE && managerSetsExtents(x11, extents)) {
            const auto reply = Xcb::property(x11, static_cast<xcb_window_t>(window->winId()),
                                             extents, XCB_ATOM_CARDINAL);
            if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
                return std::nullopt;
            // Left, right, top, bottom, in the server's pixels.
            const auto *side = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
            const QMarginsF pixels(side[0], side[2], side[1], side[3]);
            return (pixels / window->devicePixelRatio()).toMargins();
        }
    }
    // Wayland, or a window manager without the property: Qt's own finding.
    if (!window->isExposed())
        return std::nullopt;
    return window->frameMargins();
}

bool isFrameChange(const QByteArray &eventType, const void *message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    xcb_connection_t *x11 = Xcb::qtConnection();
    // The program has one X connection, so one atom.
    static const xcb_atom_t extents = x11 ? Xcb::atom(x11, kExtents) : xcb_atom_t(XCB_ATOM_NONE);
    return extents != XCB_ATOM_NONE
           && static_cast<const xcb_property_notify_event_t *>(message)->atom == extents;
}

} // namespace FrameExtents
