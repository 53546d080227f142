// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

#include <array>

struct xcb_connection_t;

// A connection of the test's own to the X server, to read what the window manager and task
// bars read (window states, frame extents, stacking), independently of the program's Qt, and to
// ask the window manager for what a user would through it.
class X11Probe
{
public:
    using Window = quint32;

    // Connects to $DISPLAY; connected() says whether that worked.
    X11Probe();
    ~X11Probe();
    X11Probe(const X11Probe &) = delete;
    X11Probe &operator=(const X11Probe &) = delete;

    bool connected() const { return m_connection != nullptr; }
    Window root() const { return m_root; }

    // The names of the atoms in an ATOM property, such as _NET_WM_STATE.
    QStringList atomNames(Window window, const char *property) const;
    // The values of a 32-bit property of any type (CARDINAL, WINDOW, WM_STATE); empty if unset.
    QList<quint32> values(Window window, const char *property) const;
    // ICCCM's WM_STATE: 0 withdrawn (or none), 1 normal, 3 iconic.
    quint32 wmState(Window window) const;
    // The client area on the screen, in root coordinates, as the server has it.
    QRect clientGeometry(Window window) const;
    // The client area grown by _NET_FRAME_EXTENTS; empty while the window manager has set none.
    QRect frameGeometry(Window window) const;
    // The first of _NET_WORKAREA's rectangles; the root window's, where the window manager sets
    // none.
    QRect workArea() const;
    // The window with the given WM_CLASS instance name, among _NET_CLIENT_LIST; 0 if none.
    Window clientNamed(const QString &instance) const;

    // What the window manager's own controls send: iconify (WM_CHANGE_STATE) and close
    // (_NET_CLOSE_WINDOW); and an unmap, which withdraws the window behind its back.
    void iconify(Window window) const;
    void close(Window window) const;
    void unmap(Window window) const;

private:
    quint32 atom(const char *name) const;
    void sendToRoot(Window window, const char *message, std::array<quint32, 2> data) const;

    xcb_connection_t *m_connection = nullptr;
    Window m_root = 0;
};
