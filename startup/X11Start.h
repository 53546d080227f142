// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Workaround: one line of the program's own for a lost X server, and nothing else that Qt says
// once the connection is broken. Behaviour: below. Seen on: Qt 6.4 on Xvfb and under mutter 43's
// XWayland. Shown by: tst_wayland_start_mutter (LostXWayland). Upstream: none found.

#pragma once

#include <QString>

// What the start does about an X server that goes away under the program: on GNOME's own path,
// mutter and its XWayland end together.
namespace X11Start {

// Once the application is built on X11: turns Qt's ending for a lost X connection ("The X11
// connection broke", then Xlib's "XIO: fatal IO error" lines and exit()) into the program's one
// line and exit code 1. `display` is the X display's name as the user gave it.
void started(const QString &display);

} // namespace X11Start
