// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "X11Connection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

int X11Connection::error()
{
    // Wayland has no X11 interface; offscreen answers to it with no connection behind it.
    static xcb_connection_t *const connection = [] {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->connection() : nullptr;
    }();
    return connection ? xcb_connection_has_error(connection) : 0;
}
