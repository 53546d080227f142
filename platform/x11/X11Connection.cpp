// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "X11Connection.h"

#include "Xcb.h"

int X11Connection::error()
{
    static xcb_connection_t *const connection = Xcb::qtConnection();
    return connection ? xcb_connection_has_error(connection) : 0;
}
